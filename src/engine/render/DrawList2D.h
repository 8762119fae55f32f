#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Image;

// Textured, coloured triangles that the UI builds on the CPU each frame and the renderer draws
// in order, one draw call per batch. Screen batches use canvas pixels with the origin at the
// bottom left; world batches are placed in the 3D scene by their matrix and seen by `cameraMask`.
struct DrawList2D {
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    uint32_t color;  // RGBA, red in the lowest byte
  };
  struct Batch {
    const Image* texture = nullptr;  // null draws plain colour
    bool scissor = false;
    Vec4 scissorRect{0};  // x, y, width, height in target pixels
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };
  struct Layer {
    bool worldSpace = false;
    Mat4 world{1};  // canvas units to world, for world layers
    uint32_t cameraMask = ~0u;
    int sortOrder = 0;
    std::vector<Batch> batches;
  };
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Layer> layers;

  void Clear() {
    vertices.clear();
    indices.clear();
    layers.clear();
  }
};

}  // namespace engine
