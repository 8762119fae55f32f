#pragma once
#include <memory>
#include <vector>

#include "engine/render/FrameStats.h"
#include "engine/render/GlProgram.h"
#include "engine/render/StreamBuffer.h"
#include "engine/render/ViewSetup.h"

namespace engine {

class ParticleSystem;

// How much of the screen a view's puffs cover: `screens` sums each disc's part of the screen
// that it covers, and `min`, `max` bound those parts, in clip units (-1 to 1).
struct PuffCover {
  float screens = 0;
  Vec2 min{1};
  Vec2 max{-1};
  bool Empty() const { return min.x >= max.x || min.y >= max.y; }
};

// The cover of discs of `sizes` (width, height) at `positions`, facing the camera of `view`.
PuffCover EstimatePuffCover(const ViewSetup& view, const std::vector<Vec3>& positions,
                            const std::vector<Vec2>& sizes);

// Draws every live particle of the world: all shards in one instanced call, all puffs in
// another (sorted far to near), per camera.
class ParticlePass {
 public:
  ParticlePass();
  ~ParticlePass();
  ParticlePass(const ParticlePass&) = delete;
  ParticlePass& operator=(const ParticlePass&) = delete;

  void Gather(const std::vector<ParticleSystem*>& members);
  void DrawShards(const ViewSetup& view, FrameStats& stats);
  // Picks the puffs `view` sees, far to near, and tells how much of the screen they cover.
  PuffCover PreparePuffs(const ViewSetup& view);
  // Draws the puffs PreparePuffs() picked.
  void DrawPuffs(const ViewSetup& view, FrameStats& stats);

 private:
  struct Instance {
    Vec4 positionRotation;  // world position, degrees
    Vec4 color;
    Vec4 size;  // puffs: width, height, softness; shards: x, y, z, seed
  };
  struct Item {
    Instance instance;
    uint32_t layerBit;
  };
  size_t Collect(const std::vector<Item>& items, const ViewSetup& view, bool sortFarToNear);
  void BindInstances(GLuint firstSlot);

  std::unique_ptr<GlProgram> puffProgram_;
  std::unique_ptr<GlProgram> shardProgram_;
  GLuint quadArray_ = 0;
  GLuint shardArray_ = 0;
  GLuint shapeBuffer_ = 0;
  StreamBuffer instances_{GL_ARRAY_BUFFER};
  std::vector<Item> puffs_;
  std::vector<Item> shards_;
  std::vector<std::pair<float, uint32_t>> order_;
  std::vector<Instance> staging_;
  std::vector<Vec3> puffPositions_;
  std::vector<Vec2> puffSizes_;
  size_t preparedPuffs_ = 0;
};

}  // namespace engine
