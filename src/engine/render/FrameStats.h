#pragma once
#include <array>
#include <cstdint>

namespace engine {

// The parts of a frame, in the order they are drawn.
enum class RenderPass {
  Shadows,
  Solid,
  Outlines,
  Shards,
  Sky,
  Translucent,
  Puffs,
  FogLayer,  // copying the depth to the fog layer and laying the layer over the scene
  WorldUi,
  Scale,
  ScreenUi,
  Present,
  Count
};
inline constexpr std::array<const char*, static_cast<size_t>(RenderPass::Count)> kRenderPassNames{
    "shadows", "solid",     "outlines", "shards", "sky",       "translucent",
    "puffs",   "fog_layer", "world_ui", "scale",  "screen_ui", "present"};

// What the last frame cost the GPU, every pass counted.
struct FrameStats {
  uint32_t drawCalls = 0;
  uint64_t triangles = 0;
  // Milliseconds of each pass, only when the renderer measures them (it then waits for each
  // pass to be drawn before the next, which a frame otherwise never does).
  std::array<double, static_cast<size_t>(RenderPass::Count)> passMs{};

  void Count(uint64_t trianglesDrawn) {
    ++drawCalls;
    triangles += trianglesDrawn;
  }
};

}  // namespace engine
