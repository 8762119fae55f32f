#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
}
class SeeThroughs;

// A tall piece of the island (a camp gate, a tower, a tree, a house) that turns see-through while it
// stands between the camera and the hero, so the hero stays in sight behind it. Every mesh under
// the object fades together and keeps its shadow; its own look (gold, say) comes back once the
// hero is clear. The camera rig's SightKeeper fades it while it stands near the line of sight.
class SeeThrough : public engine::Component {
 public:
  // How far beyond its meshes' reach a line of sight may pass and still be tested against them.
  static constexpr float kSightMargin = 1.5f;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  // The colour the faded meshes lean to, and how opaque they stay.
  engine::Vec3 tint{0.6f, 0.45f, 0.3f};
  float opacity = 0.4f;
  float fadeSeconds = 0.2f;
  // A building tests its solid walls (its box colliders) rather than everything it draws, so its
  // eaves and the crates at its door hide nothing of a hero standing there.
  bool byWalls = false;

  // Whether any of the meshes crosses a line of sight from `eye` to the hero standing at `hero`.
  bool Covers(engine::Vec3 eye, engine::Vec3 hero) const;
  // A house that grows a level swaps its model: the boxes follow the model drawn now.
  void Remeasure();
  // One frame of the fade, toward see-through while covering, toward solid while not.
  void FadeToward(bool covering, float dt);
  // 0 fully solid, 1 fully faded.
  float Faded() const { return faded_; }

  BOOST_DESCRIBE_CLASS(SeeThrough, (engine::Component), (tint, opacity, fadeSeconds, byWalls), (), ())

 private:
  struct Piece {
    engine::Handle<engine::MeshRenderer> renderer;
    engine::Vec3 min{0}, max{0};
    // A piece with no mesh yet covers nothing.
    bool measured = false;
    // The look it had before fading.
    engine::MeshLook look = engine::MeshLook::Normal;
    engine::Vec4 tint{0};
  };
  void Apply(float faded);
  void Measure();
  void File();

  std::vector<Piece> pieces_;
  std::vector<engine::Handle<engine::BoxCollider>> walls_;
  // Around the object's own place: a line of sight that misses it misses every piece.
  float reach_ = 0;
  float faded_ = 0;
  // Where it is filed among the island's see-throughs, once started; null while not filed.
  SeeThroughs* filedIn_ = nullptr;
  engine::Vec3 filedAt_{0};
  float filedReach_ = 0;
  bool gathered_ = false;  // its pieces found, at its start
};
