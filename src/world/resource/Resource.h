#pragma once
#include <string>
#include <vector>

#include "combat/ITarget.h"
#include "data/GoodsType.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"
#include "world/resource/HitFlash.h"

class ResourceModel;
namespace engine {
class AudioSource;
class Collider;
class MeshRenderer;
class ParticleSystem;
class Object;
class Random;
}  // namespace engine

// A tree or stone on the island. Hits take HP and release the matching share of its goods as
// pickups that credit the hitter; its blocks fall away as HP falls. Its state lives in a
// ResourceModel kept by the resource manager, so it survives streaming out and back.
class Resource : public engine::Component, public ITarget {
 public:
  engine::Object& Transform() const override { return GetObject(); }
  bool IsAlive() const override;
  // The tool rule and the goods: only the source's weapon level, creature level and side
  // count; `damage` is not read.
  void BeHit(float damage, const DamageSource& source) override;
  // Where a worker stands to work the node; the node itself when the template names none.
  engine::Object& PathPoint() const;
  // Hits by a hitter whose tool is at weaponLevel and who is at creatureLevel. Nothing for a
  // fallen node; a tool below the node's level - 1 does nothing (the player pops).
  void Hit(engine::Object* hitter, int weaponLevel, int creatureLevel);

  // Binds the model: blocks for its HP share, the gold look, the collider on while HP is left.
  void Init(ResourceModel& model);
  // Shows the first ceil(blocks x hpRate) blocks and switches the collider on while HP is left.
  void RefreshState(float hpRate);
  void ChangeState(bool gold);
  // Grows back, drawing whether it comes back gold.
  void Reborn(engine::Random& random);

  const std::string& ID() const { return id_; }
  ResourceModel* Model() const { return model_; }
  bool IsStatic() const { return isStatic; }

  void OnCreate() override;

  // Set in the template.
  std::vector<engine::Handle<engine::MeshRenderer>> meshRenderers;
  std::vector<engine::Handle<engine::Object>> blocks;
  bool isStatic = false;
  engine::Handle<engine::Object> pathPoint;
  // Chips that fly off at every hit.
  engine::Handle<engine::ParticleSystem> hitEffect;

  BOOST_DESCRIBE_CLASS(Resource, (engine::Component), (meshRenderers, blocks, isStatic, pathPoint, hitEffect),
                       (), ())

 private:
  void Credit(engine::Object& hitter, GoodsType type, int drop, int pickups);
  void Punch();
  void PlaySound();

  std::string id_;
  engine::Handle<engine::Collider> curCollider_;
  engine::Handle<engine::Object> meshModel_;
  ResourceModel* model_ = nullptr;
  engine::Handle<engine::AudioSource> audioSource_;
  engine::Tween anim_;
  HitFlash flash_;
  bool isGold_ = false;
};
