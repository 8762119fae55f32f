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
# Debug info is most of a build's size: objects and programs carry it compressed.
target_compile_options(brisktor_options INTERFACE -gz)
target_link_options(brisktor_options INTERFACE -gz)
# Every layer ends up in the one shared library the programs link; its calls into itself need not
# go through the symbol table.
target_compile_options(brisktor_options INTERFACE -fPIC -fno-semantic-interposition)
if(BRISKTOR_SANITIZE)
  # Line tables are all a sanitizer report needs. Checked code holds a record for every pointer
  # use, half of which optimising a little folds away.
  target_compile_options(brisktor_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined -O1 -g1 -pipe)
  target_link_options(brisktor_options INTERFACE -fsanitize=address,undefined)
  # GCC 12 reports std::optional's and std::map's members falsely under the checks once optimised.
  target_compile_options(brisktor_options INTERFACE -Wno-maybe-uninitialized)
endif()

# One library per layer, its sources gathered from its folders; static unless SHARED is given.
function(brisktor_library name)
  cmake_parse_arguments(ARG "SHARED" "" "DIRS;EXCLUDE" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(skip ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${skip}")
  endforeach()
  if(ARG_SHARED)
    add_library(${name} SHARED ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_link_libraries(${name} PUBLIC brisktor_options)
endfunction()

# One precompiled header image, made once with the first layer and used by every target: each
# image is over a hundred megabytes.
function(brisktor_precompiled target)
  if(NOT BRISKTOR_USE_PCH)
    return()
  endif()
  if(target STREQUAL brisktor_platform)
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src/Precompiled.h)
  else()
    target_precompile_headers(${target} REUSE_FROM brisktor_platform)
  endif()
endfunction()
