#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/render/Gl.h"

namespace engine {

struct Image;

// GL textures of CPU images, uploaded again when an image's version or size changes and freed
// when an image has not been drawn for a while. A null image draws as plain white.
class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  GLuint Get(const Image* image, uint64_t frame);
  // Frees textures not drawn since `oldestFrame`.
  void Sweep(uint64_t oldestFrame);

 private:
  struct Entry {
    GLuint texture = 0;
    uint64_t version = 0;
    int width = 0;
    int height = 0;
    uint64_t lastFrame = 0;
  };
  GLuint white_ = 0;
  std::unordered_map<const Image*, Entry> entries_;
};

}  // namespace engine
