# Shared compile settings for every target of the project.
add_library(brisktor_options INTERFACE)
target_compile_options(brisktor_options INTERFACE -Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12 reports these falsely on inlined std::string code at -O2.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(brisktor_options INTERFACE -Wno-array-bounds -Wno-stringop-overflow -Wno-restrict)
endif()
target_compile_definitions(brisktor_options INTERFACE GLM_FORCE_DEPTH_ZERO_TO_ONE=0 GLM_ENABLE_EXPERIMENTAL)
target_include_directories(brisktor_options INTERFACE ${CMAKE_SOURCE_DIR}/src)
if(MOLD)
  target_link_options(brisktor_options INTERFACE -fuse-ld=mold)
endif()
# Debug info is most of a build's size: the linked programs carry it compressed.
target_link_options(brisktor_options INTERFACE -gz)
if(BRISKTOR_SANITIZE)
  # Line tables are all a sanitizer report needs; compressed and piped, a checked build fits a small disk.
  target_compile_options(brisktor_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined -g1 -gz -pipe)
  target_link_options(brisktor_options INTERFACE -fsanitize=address,undefined)
endif()

# One library per layer, its sources gathered from its folders.
function(brisktor_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(skip ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${skip}")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC brisktor_options)
endfunction()
