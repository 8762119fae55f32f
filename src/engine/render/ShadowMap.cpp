/*
 * Keeps one depth texture and the framebuffer that renders into it, rebuilt only when the
 * requested size changes. Ensure has to come before Bind, which otherwise selects framebuffer 0
 * with an empty viewport.
 */
#include "engine/render/ShadowMap.h"

#include <stdexcept>

#include "engine/render/GlState.h"

namespace engine {

ShadowMap::~ShadowMap() {
  Release();
}

void ShadowMap::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
  // Zeroed names keep a second call from deleting twice, and Ensure can then build afresh.
  framebuffer_ = texture_ = 0;
  size_ = 0;
}

void ShadowMap::Ensure(int size) {
  if (size == size_) return;
  Release();
  size_ = size;
  texture_ = MakeTexture(GL_DEPTH_COMPONENT24, size, size);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  // With no colour attachment, drawing and reading colour are switched off so that depth alone
  // makes the framebuffer complete.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("the shadow map cannot be made");
}

void ShadowMap::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
}

}  // namespace engine
