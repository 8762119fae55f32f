#pragma once
#include <string>
#include <vector>

#include "combat/ITarget.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"
#include "world/resource/HitFlash.h"

namespace engine {
class AudioSource;
class Collider;
class Object;
}  // namespace engine
struct TallTreeModel;

// A big tree: a stack of trunks under three crown pieces. Only the player fells it, with a
// tool above level 1: each hit takes one piece (the top trunk first, the stack sinking by one
// trunk, the crown last) and sends a fixed amount of wood.
class TallTree : public engine::Component, public ITarget {
 public:
  // One trunk's height; the stack sinks by this much per trunk gone.
  static constexpr float kTrunkHeight = 1.285923f;

  engine::Object& Transform() const override { return GetObject(); }
  bool IsAlive() const override { return HP > 0; }
  // Only the source's weapon level, creature level and side count; `damage` is not read.
  void BeHit(float damage, const DamageSource& source) override;
  void Hit(engine::Object* hitter, int weaponLevel, int creatureLevel);
  // Binds the model; HP from its share of pieces left.
  void Init(TallTreeModel& model);
  // Redraws from HP.
  void RefreshState();
  int AllPieces() const { return static_cast<int>(trunks.size() + trees.size()); }
  int HitPoints() const { return HP; }

  void OnCreate() override;

  // Set in the template: the meta id, the stack that sinks, a second piece punched with it,
  // the trunks bottom to top and the crown pieces.
  std::string ID;
  engine::Handle<engine::Object> model;
  engine::Handle<engine::Object> model0;
  std::vector<engine::Handle<engine::Object>> trunks;
  std::vector<engine::Handle<engine::Object>> trees;

  BOOST_DESCRIBE_CLASS(TallTree, (engine::Component), (ID, model, model0, trunks, trees), (), ())

 private:
  void Punch();
  void PlaySound();

  int HP = 0;
  TallTreeModel* Model = nullptr;
  engine::Handle<engine::Collider> curCollider_;
  engine::Handle<engine::AudioSource> audioSource_;
  engine::Tween anim_;
  HitFlash flash_;
};
