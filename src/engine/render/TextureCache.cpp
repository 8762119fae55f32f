/*
 * Turns CPU images into GL textures on demand, keyed by the image's address. Get stamps an entry
 * with the current frame and uploads only when it is new or its version or size has changed, and
 * Sweep deletes entries whose stamp is too old. Get binds a texture only while uploading, so
 * callers must bind the returned name themselves.
 */
#include "engine/render/TextureCache.h"

#include <cstddef>

#include "engine/render/GlState.h"
#include "engine/render/Image.h"

namespace engine {

namespace {

void Upload(GLuint texture, int width, int height, const void* pixels, bool smooth) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  SetTextureSampling(smooth ? GL_LINEAR : GL_NEAREST);
}

}  // namespace

TextureCache::TextureCache() {
  glGenTextures(1, &white_);
  const uint32_t white = ~0u;
  Upload(white_, 1, 1, &white, false);
}

TextureCache::~TextureCache() {
  glDeleteTextures(1, &white_);
  for (auto& [image, entry] : entries_) glDeleteTextures(1, &entry.texture);
}

GLuint TextureCache::Get(const Image* image, uint64_t frame) {
  // A short pixel array would make the upload read past its end. Widening to size_t first keeps
  // the product from overflowing int.
  if (!image || image->width <= 0 || image->height <= 0 ||
      image->pixels.size() < static_cast<size_t>(image->width) * image->height * 4)
    return white_;
  Entry& entry = entries_[image];
  entry.lastFrame = frame;
  // A new entry has texture 0, so it is uploaded whatever its version.
  if (!entry.texture) {
    glGenTextures(1, &entry.texture);
  } else if (entry.version == image->version && entry.width == image->width &&
             entry.height == image->height) {
    return entry.texture;
  }
  // Image rows run top to bottom, so v = 0 is the image's top edge.
  Upload(entry.texture, image->width, image->height, image->pixels.data(), image->smooth);
  entry.version = image->version;
  entry.width = image->width;
  entry.height = image->height;
  return entry.texture;
}

void TextureCache::Sweep(uint64_t oldestFrame) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.lastFrame < oldestFrame) {
      glDeleteTextures(1, &it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
