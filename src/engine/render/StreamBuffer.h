#pragma once
#include <cstddef>

#include "engine/render/Gl.h"

namespace engine {

// A GL buffer refilled every frame. It only ever grows, so steady frames hand the driver no
// new storage to find.
class StreamBuffer {
 public:
  explicit StreamBuffer(GLenum target) : target_(target) { glGenBuffers(1, &id_); }
  ~StreamBuffer() { glDeleteBuffers(1, &id_); }
  StreamBuffer(const StreamBuffer&) = delete;
  StreamBuffer& operator=(const StreamBuffer&) = delete;

  GLuint Id() const { return id_; }
  // Binds the buffer and puts `bytes` of `data` at its start.
  void Fill(const void* data, size_t bytes) {
    glBindBuffer(target_, id_);
    if (bytes > capacity_) {
      capacity_ = bytes > capacity_ * 2 ? bytes : capacity_ * 2;
      glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(target_, 0, static_cast<GLsizeiptr>(bytes), data);
  }

 private:
  GLenum target_;
  GLuint id_ = 0;
  size_t capacity_ = 0;
};

}  // namespace engine
