#pragma once
#include <cstdint>

namespace engine {

// What the last frame cost the GPU, every pass counted.
struct FrameStats {
  uint32_t drawCalls = 0;
  uint64_t triangles = 0;

  void Count(uint64_t trianglesDrawn) {
    ++drawCalls;
    triangles += trianglesDrawn;
  }
};

}  // namespace engine
