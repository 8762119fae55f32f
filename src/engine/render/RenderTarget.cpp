/*
 * Owns a framebuffer and its renderbuffers, remade when the wanted size, sample count or depth
 * changes. Ensure has to come before Bind and BlitTo: until then the framebuffer name is 0, which
 * GL takes for the surface's own. The GL calls, the destructor's included, need the context to be
 * current.
 */
#include "engine/render/RenderTarget.h"

#include <stdexcept>

namespace engine {

RenderTarget::~RenderTarget() {
  Release();
}

void RenderTarget::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed names make a second Release harmless and tell Ensure that it has to build.
  framebuffer_ = color_ = depth_ = 0;
}

void RenderTarget::Ensure(int width, int height, int samples, bool depth) {
  if (framebuffer_ && width == width_ && height == height_ && samples == samples_ && depth == hasDepth_)
    return;
  Release();
  width_ = width;
  height_ = height;
  samples_ = samples;
  hasDepth_ = depth;
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  // Zero samples gives plain single-sample storage.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  if (depth) {
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("an off-screen picture buffer cannot be made");
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

void RenderTarget::BlitTo(GLuint target, int width, int height) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  // Equal sizes map pixel to pixel, so nearest copies exactly without filtering.
  const bool same = width == width_ && height == height_;
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                    same ? GL_NEAREST : GL_LINEAR);
  // Joins the read and draw bindings, split above, on the target again.
  glBindFramebuffer(GL_FRAMEBUFFER, target);
}

}  // namespace engine
