#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

// A tall piece of the island (a camp gate, a tower) that turns see-through while it stands
// between the camera and the hero, so a fight behind it stays in sight. Every mesh under the
// object fades together; the look comes back once the hero is clear.
class SeeThrough : public engine::Component {
 public:
  void OnStart() override;
  void OnLateUpdate(float dt) override;
  void OnDisable() override;

  // The colour the faded meshes lean to, and how opaque they stay.
  engine::Vec3 tint{0.6f, 0.45f, 0.3f};
  float opacity = 0.4f;
  float fadeSeconds = 0.2f;

  // Whether any of the meshes crosses a line of sight from `eye` to the hero standing at `hero`.
  bool Covers(engine::Vec3 eye, engine::Vec3 hero) const;
  // 0 fully solid, 1 fully faded.
  float Faded() const { return faded_; }

  BOOST_DESCRIBE_CLASS(SeeThrough, (engine::Component), (tint, opacity, fadeSeconds), (), ())

 private:
  struct Piece {
    engine::Handle<engine::MeshRenderer> renderer;
    engine::Vec3 min{0}, max{0};
  };
  void Apply();

  std::vector<Piece> pieces_;
  float faded_ = 0;
};
