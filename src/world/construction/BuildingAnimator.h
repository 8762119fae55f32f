#pragma once

namespace engine {
class Animator;
class Object;
}  // namespace engine

// The animator on a construction's shown building. It holds the building's pose only while a
// clip plays, so the spring of a finished build or upgrade is left alone.
class BuildingAnimator {
 public:
  explicit BuildingAnimator(engine::Object* building);

  // Null without a building or without an animator on it.
  engine::Animator* Get() const { return animator_; }
  explicit operator bool() const { return animator_ != nullptr; }
  // Switched on for a clip about to play.
  engine::Animator& Wake();
  // Switched off: the building keeps the pose the last key or the spring gave it.
  void Still();
  // A look just shown stands still until the building is busy.
  void StillUnless(bool busy);

 private:
  engine::Animator* animator_;
};
