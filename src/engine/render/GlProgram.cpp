/*
 * Compiles both stages with a shared header, links them and owns the program; a failure throws
 * with the driver's log, so a constructed GlProgram is linked.
 */
#include "engine/render/GlProgram.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

namespace {

GLuint Compile(std::string_view name, GLenum stage, std::string_view source, std::string_view prelude) {
  // #version has to come first, so the prelude follows it, and #line restarts the count so that
  // the log's line numbers refer to `source`.
  const std::string text = fmt::format(
      "#version 300 es\nprecision highp float;\nprecision highp int;\n{}\n#line 1\n{}", prelude, source);
  GLuint shader = glCreateShader(stage);
  // GL gets no length and reads up to the terminating zero, which a string_view need not have.
  const char* start = text.c_str();
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(fmt::format("the {} {} shader does not compile: {}", name,
                                         stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view vertex, std::string_view fragment,
                     std::string_view prelude) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex, prelude);
  const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragment, prelude);
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Attached shaders are only marked here and go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    // The destructor does not run when the constructor throws, so the program is deleted by hand.
    glDeleteProgram(id_);
    throw std::runtime_error(fmt::format("the {} shaders do not link: {}", name, log));
  }
}

GlProgram::~GlProgram() {
  glDeleteProgram(id_);
}

}  // namespace engine
