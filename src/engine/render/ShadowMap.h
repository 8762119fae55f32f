#pragma once
#include "engine/render/Gl.h"

namespace engine {

// A square depth texture the sun's view is drawn into, sampled with hardware comparison.
class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  void Ensure(int size);
  void Bind() const;
  GLuint Texture() const { return texture_; }
  int Size() const { return size_; }

 private:
  void Release();
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  int size_ = 0;
};

}  // namespace engine
