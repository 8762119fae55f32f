#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;

namespace engine {

class Context;
class Object;
class Collider;
class Rigidbody;
class TriggerTracker;
struct PhysicsProxy;

// Bodies, casts and triggers on Bullet. Components register themselves; the frame calls Step
// once per fixed step and Interpolate once per frame.
class Physics {
 public:
  explicit Physics(Context& context);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // One fixed step: picks up transform writes, moves bodies, then reports trigger contacts.
  void Step(float dt);
  // Shows interpolating bodies `alpha` of the way from the previous step's pose to the last.
  void Interpolate(float alpha);

  Vec3 Gravity() const { return gravity_; }
  void SetGravity(Vec3 gravity) { gravity_ = gravity; }

  // Which layers collide, both ways. Changes reach pairs that already touch on the next step.
  void SetLayersCollide(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const { return collisions_.Sees(a, b); }
  // Which layers a trigger on `triggerLayer` reports.
  void SetTriggerDetects(int triggerLayer, int layer, bool detects);
  bool TriggerDetects(int triggerLayer, int layer) const { return triggerSight_.Sees(triggerLayer, layer); }

  // Queries see colliders on `layerMask` (see LayerBit) where the last step or move left them.
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                    uint32_t layerMask = kAllLayers, bool hitTriggers = false) const;
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                     uint32_t layerMask = kAllLayers, bool hitTriggers = false) const;
  // The first collider a sphere meets on its way, ignoring those it starts inside of.
  std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                       uint32_t layerMask = kAllLayers) const;
  // The objects (bodies, or colliders' own objects) whose colliders overlap the sphere.
  std::vector<Object*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                     bool hitTriggers = false) const;

 private:
  friend class Collider;
  friend class Rigidbody;
  struct Bullet;
  struct Filter;

  bool ShouldPair(const PhysicsProxy& a, const PhysicsProxy& b) const;

  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void RemoveBody(Rigidbody& body);
  void AddBody(Rigidbody& body);
  void UpdateBounds(btCollisionObject& object);
  // After a shape change: drops the cached contact algorithms, keeps the pairs.
  void RefreshPairs(btCollisionObject& object);
  // After a layer change: the pairs are sought again from scratch.
  void Refilter(btCollisionObject& object);
  void SweepTrigger(Collider& trigger, Vec3 fromPosition, const Quat& fromRotation, Vec3 toPosition,
                    const Quat& toRotation);

  void SyncBeforeStep(float dt);
  // Solid walkable ground straight under the lowest point of a body, within `reach`.
  std::optional<RaycastHit> GroundBelow(const Rigidbody& body, float reach) const;
  void ScanContacts();
  std::vector<const btCollisionObject*> Overlapping(btCollisionObject& probe, uint32_t layerMask,
                                                    bool hitTriggers) const;
  RaycastHit MakeHit(const btCollisionObject& object, Vec3 point, Vec3 normal, float distance,
                     int childIndex) const;

  Context& context_;
  Vec3 gravity_{0, -9.81f, 0};
  LayerMatrix collisions_;
  LayerMatrix triggerSight_;
  std::unique_ptr<Bullet> bullet_;
  std::unique_ptr<TriggerTracker> triggers_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;  // the ones with a collision object of their own
  // Of those, the ones riding a body follow it each step; the rest follow their object when the
  // world lists it moved.
  std::vector<Collider*> riding_;
  uint64_t serials_ = 0;
  bool refilterAll_ = false;
};

}  // namespace engine
