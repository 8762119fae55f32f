#pragma once
#include <vector>

#include "engine/render/MeshData.h"

class IslandShape;
namespace engine {
class Palette;
}

// One square of the island's ground: drawn and collided apart, so the view culls what it
// cannot see and the physics keeps its meshes small.
struct IslandChunk {
  int x = 0;
  int z = 0;
  engine::MeshData ground;   // tops, paths, ramps and the layered cliffs under them
  engine::MeshData surface;  // what the feet touch: tops and ramps
  engine::MeshData walls;    // invisible, along every edge one could fall or climb from
};

// Lays the ground out on a grid: each region's top is cut along its outline, sand where the
// paths run, and hung with cliff bands that step inward as they go down.
std::vector<IslandChunk> BuildIslandChunks(const IslandShape& shape, const engine::Palette& palette);
