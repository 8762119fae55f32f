#pragma once
#include <string>
#include <string_view>

#include "engine/render/Gl.h"

namespace engine {

// A linked GLSL ES 3.00 program. `prelude` goes before both stages, right after the version
// line: defines that make variants of one source, and shared functions.
class GlProgram {
 public:
  GlProgram(std::string_view name, std::string_view vertex, std::string_view fragment,
            std::string_view prelude = {});
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(id_); }
  GLint Location(const char* uniform) const { return glGetUniformLocation(id_, uniform); }

 private:
  GLuint id_ = 0;
};

}  // namespace engine
