#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Gl.h"

namespace engine {

// The state every picture starts from. Our meshes wind clockwise seen from the front once our
// left-handed view meets GL's.
inline void StartDrawState() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Sampling of the bound 2D texture: ours are never tiled, so their edges clamp.
inline void SetTextureSampling(GLint filter) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// A new 2D texture of one level in `format`, bound, smoothly sampled and clamped.
inline GLuint MakeTexture(GLenum format, int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
  SetTextureSampling(GL_LINEAR);
  return texture;
}

// The RGBA pixels of a framebuffer, rows from the top as pictures have them (GL's run from
// the bottom).
inline void ReadRows(GLuint framebuffer, int width, int height, std::vector<uint8_t>& pixels) {
  pixels.resize(static_cast<size_t>(width) * height * 4);
  if (pixels.empty()) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  const size_t row = static_cast<size_t>(width) * 4;
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(pixels.begin() + top * row, pixels.begin() + (top + 1) * row,
                     pixels.begin() + bottom * row);
}

}  // namespace engine
