/*
 * Runs the Bullet world behind bodies, colliders and triggers, and answers ray and sphere queries
 * against it. Bullet objects lead back to the engine through a PhysicsProxy, which the pair
 * filter, the contact scan and the queries read for kind, layer and owner. Step carries changed
 * layers and transforms into Bullet, advances it once, then turns contact points into body
 * contacts and trigger touches. Layer rules are asked when a pair forms, so a changed rule or
 * layer makes objects leave and re-enter the world. The lists hold plain pointers, so whatever
 * registers must unregister before it is destroyed.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/Context.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsProxy.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/StepWorld.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// A trigger counts a body once their shapes meet; contacts this close hold a body up.
constexpr float kTouching = 0.0f;
constexpr float kSupportReach = 0.02f;
constexpr int kEveryGroup = btBroadphaseProxy::AllFilter;

const PhysicsProxy* ProxyOf(const btCollisionObject* object) {
  return object ? static_cast<const PhysicsProxy*>(object->getUserPointer()) : nullptr;
}

const PhysicsProxy* ProxyOf(const btBroadphaseProxy* proxy) {
  return ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// An object without a proxy is never accepted. The mask has one bit per layer: a proxy on layer 3
// passes when the mask contains 8.
bool Accepts(const PhysicsProxy* proxy, uint32_t layerMask, bool hitTriggers) {
  return proxy && (layerMask & LayerBit(proxy->layer)) && (hitTriggers || !proxy->IsTrigger());
}

// Bodies crossing the edge between two triangles of a mesh would feel a ridge; this turns the
// contact normal back to the face's. Bullet keeps the mesh second in these contacts.
bool MendMeshContact(btManifoldPoint& point, const btCollisionObjectWrapper* other, int, int,
                     const btCollisionObjectWrapper* mesh, int part, int index) {
  // Bullet calls this only for contacts where an object carries CF_CUSTOM_MATERIAL_CALLBACK, which
  // Collider sets for triangle meshes. The adjustment reads the edge map that the mesh shape built
  // for itself.
  btAdjustInternalEdgeContacts(point, mesh, other, part, index);
  return false;
}

// Bullet reports some hit normals in the object's own space and says so with a flag. Those are
// turned by the object's rotation; the translation must stay out of it, as a normal is a
// direction.
btVector3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace) {
  return inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
}

}  // namespace

// Bullet asks this when two bounding boxes begin to overlap. A refused pair is not stored, so it
// costs no contact work and never shows up in ScanContacts.
struct Physics::Filter : btOverlapFilterCallback {
  explicit Filter(const Physics& owner) : physics(owner) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const PhysicsProxy* a = ProxyOf(p0);
    const PhysicsProxy* b = ProxyOf(p1);
    return a && b && physics.ShouldPair(*a, *b);
  }
  const Physics& physics;
};

// The order of members matters: the world takes pointers to the ones above it, and since members
// are destroyed in reverse, it goes first while they are still alive.
struct Physics::Bullet {
  explicit Bullet(const Physics& physics) : filter(physics) {
    // Only moving things refresh their bounds each step; the rest do when they are moved.
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(&filter);
  }
  Filter filter;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  StepWorld world{&dispatcher, &broadphase, &solver, &config};
};

Physics::Physics(Context& context)
    : context_(context),
      bullet_(std::make_unique<Bullet>(*this)),
      triggers_(std::make_unique<TriggerTracker>()) {
  // Bullet has one hook for every world; it holds no state, so each run sets the same one.
  gContactAddedCallback = MendMeshContact;
}

// Defined here because Bullet and TriggerTracker must be complete types where their owners destroy
// them.
Physics::~Physics() = default;

// The answer must not depend on which proxy comes first, since Bullet may pass the two in either
// order.
bool Physics::ShouldPair(const PhysicsProxy& a, const PhysicsProxy& b) const {
  if (a.IsTrigger() || b.IsTrigger()) {
    if (a.IsTrigger() == b.IsTrigger()) return false;
    const PhysicsProxy& trigger = a.IsTrigger() ? a : b;
    const PhysicsProxy& other = a.IsTrigger() ? b : a;
    // Triggers watch bodies only, and never the body they ride on.
    return other.IsBody() && other.body != trigger.body && triggerSight_.Sees(trigger.layer, other.layer);
  }
  // One dynamic body is enough for a pair. A kinematic body against a standing collider or another
  // kinematic body makes none, as neither could be pushed.
  const bool aMoves = a.IsBody() && !a.body->IsKinematic();
  const bool bMoves = b.IsBody() && !b.body->IsKinematic();
  return (aMoves || bMoves) && collisions_.Sees(a.layer, b.layer);
}

void Physics::SetLayersCollide(int a, int b, bool collide) {
  // Both rows are written because ShouldPair looks up only one of them, and which one depends on
  // the order of the pair.
  collisions_.Set(a, b, collide);
  collisions_.Set(b, a, collide);
  refilterAll_ = true;
}

void Physics::SetTriggerDetects(int triggerLayer, int layer, bool detects) {
  // This rule runs one way: a trigger on layer 2 may ignore bodies on layer 5 while a trigger on
  // layer 5 still detects bodies on layer 2.
  triggerSight_.Set(triggerLayer, layer, detects);
  refilterAll_ = true;
}

// Registration.

void Physics::Register(Rigidbody& body) {
  // Bodies and colliders draw from the same counter, so a later registration gets a higher serial,
  // and registering again gives a new one.
  body.proxy_.serial = ++serials_;
  bodies_.push_back(&body);
  AddBody(body);
}

void Physics::Unregister(Rigidbody& body) {
  RemoveBody(body);
  std::erase(bodies_, &body);
  triggers_->Forget(body);
}

void Physics::AddBody(Rigidbody& body) {
  bullet_->world.addRigidBody(body.body_.get(), kEveryGroup, kEveryGroup);
  // Bullet skips a pair when both sides are asleep, and standing colliders are kept asleep. A body
  // that dozed off on the ground or in a trigger would stop having its contacts refreshed.
  body.body_->forceActivationState(DISABLE_DEACTIVATION);
}

void Physics::RemoveBody(Rigidbody& body) {
  bullet_->world.removeRigidBody(body.body_.get());
}

void Physics::Register(Collider& collider) {
  collider.proxy_.serial = ++serials_;
  colliders_.push_back(&collider);
  // A riding trigger is synced on each step because its body may have moved. A collider without a
  // body asks its object to report moves instead, so those at rest cost nothing per step.
  if (collider.body_)
    riding_.push_back(&collider);
  else
    collider.GetObject().WatchMoves(true);
  bullet_->world.addCollisionObject(collider.standalone_.get(), kEveryGroup, kEveryGroup);
}

void Physics::Unregister(Collider& collider) {
  bullet_->world.removeCollisionObject(collider.standalone_.get());
  std::erase(colliders_, &collider);
  // The test must come out as it did in Register, so body_ may not change in between. Otherwise
  // riding_ would keep a pointer to a collider that is gone.
  if (collider.body_)
    std::erase(riding_, &collider);
  else
    collider.GetObject().WatchMoves(false);
  triggers_->Forget(collider);
}

void Physics::UpdateBounds(btCollisionObject& object) {
  // Bullet does not refresh the bounds of sleeping objects here, so a moved one would still be
  // found at its old place without this call. No handle means the object is not in the world.
  if (object.getBroadphaseHandle()) bullet_->world.updateSingleAabb(&object);
}

void Physics::RefreshPairs(btCollisionObject& object) {
  if (!object.getBroadphaseHandle()) return;
  // Bullet picks and caches a collision algorithm per pair to suit the two shapes. Cleaning drops
  // the cached ones but keeps the pairs, so the next step builds new ones for the new shape.
  bullet_->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(),
                                                                     &bullet_->dispatcher);
  bullet_->world.updateSingleAabb(&object);
}

// Taking the object out and putting it back drops its pairs and makes Bullet ask the filter again.
// Bodies and plain collision objects need their own calls, and a body has to be told anew not to
// fall asleep.
void Physics::Refilter(btCollisionObject& object) {
  if (!object.getBroadphaseHandle()) return;
  if (btRigidBody* body = btRigidBody::upcast(&object)) {
    bullet_->world.removeRigidBody(body);
    bullet_->world.addRigidBody(body, kEveryGroup, kEveryGroup);
    body->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    bullet_->world.removeCollisionObject(&object);
    bullet_->world.addCollisionObject(&object, kEveryGroup, kEveryGroup);
  }
}

// The step.

void Physics::Step(float dt) {
  // Rule changes are gathered in one flag, so setting many layer pairs costs a single pass. Solid
  // standing colliders are left out: they pair only with bodies, which are refiltered here.
  if (refilterAll_) {
    refilterAll_ = false;
    for (Rigidbody* body : bodies_) Refilter(*body->body_);
    for (Collider* collider : colliders_)
      if (collider->IsTrigger()) Refilter(*collider->standalone_);
  }
  SyncBeforeStep(dt);
  // With zero substeps Bullet advances by exactly dt in one go, without saving up time or
  // interpolating by itself, so the caller decides the step length.
  bullet_->world.stepSimulation(dt, 0, dt);
  for (Rigidbody* body : bodies_) body->AfterStep();
  ScanContacts();
  // Dispatch comes last, when the sweeps made before the step and the contacts found after it have
  // both reported their touches.
  triggers_->Dispatch();
}

// Bodies go first, since a trigger riding on one takes its pose from that body. Colliders without
// a body follow from the list of moved objects.
void Physics::SyncBeforeStep(float dt) {
  for (Rigidbody* body : bodies_) {
    if (body->GetObject().Layer() != body->proxy_.layer) {
      body->proxy_.layer = body->GetObject().Layer();
      Refilter(*body->body_);
    }
    body->PickUpTransformWrites();
    body->BeforeStep(gravity_, dt);
  }
  for (Collider* collider : riding_) collider->SyncPlacement();
  for (Object* object : context_.GetWorld().TakeMoved())
    for (const std::unique_ptr<Component>& component : object->Components())
      if (auto* collider = dynamic_cast<Collider*>(component.get());
          collider && collider->standalone_ && !collider->body_ && collider->attached_)
        collider->SyncPlacement();
}

void Physics::ScanContacts() {
  // Contacts are gathered afresh on each step, so all bodies are cleared before the first manifold
  // adds to any of them.
  for (Rigidbody* body : bodies_) body->ClearContacts();
  btCollisionDispatcher& dispatcher = bullet_->dispatcher;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const PhysicsProxy* a = ProxyOf(manifold.getBody0());
    const PhysicsProxy* b = ProxyOf(manifold.getBody1());
    if (!a || !b) continue;
    const int points = manifold.getNumContacts();
    if (a->IsTrigger() || b->IsTrigger()) {
      // The broadphase pair only says the boxes around them overlap; the points say they meet.
      const PhysicsProxy& trigger = a->IsTrigger() ? *a : *b;
      const PhysicsProxy& other = a->IsTrigger() ? *b : *a;
      if (!other.IsBody()) continue;
      for (int p = 0; p < points; ++p)
        if (manifold.getContactPoint(p).getDistance() <= kTouching) {
          // One meeting point settles it, so the other points of this manifold are not looked at.
          triggers_->Touch(*trigger.collider, *other.body);
          break;
        }
      continue;
    }
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      // Distance is negative when shapes overlap. A point 0.01 apart still counts as a contact,
      // while one 0.03 apart is dropped.
      if (point.getDistance() > kSupportReach) continue;
      // Bullet's normal points from the second object towards the first, so the first body gets it
      // as it is and the second gets it reversed. Each body is thus told the direction that leads
      // away from what it touches.
      const Vec3 towardA = FromBullet(point.m_normalWorldOnB);
      if (a->IsBody()) a->body->NoteContact(towardA);
      if (b->IsBody()) b->body->NoteContact(-towardA);
    }
  }
}

void Physics::Interpolate(float alpha) {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  for (Rigidbody* body : bodies_) body->Interpolate(alpha);
}

void Physics::SweepTrigger(Collider& trigger, Vec3 fromPosition, const Quat& fromRotation, Vec3 toPosition,
                           const Quat& toRotation) {
  // Bullet can sweep only convex shapes, and the cast further down relies on this test. Other
  // shapes are left to the contact scan at their new place.
  if (!trigger.shape_->isConvex()) return;
  struct Sweep : btCollisionWorld::ConvexResultCallback {
    Sweep(const Physics& p, const PhysicsProxy& t) : physics(p), trigger(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const PhysicsProxy* other = ProxyOf(proxy);
      return other && physics.ShouldPair(trigger, *other);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
      // ShouldPair lets a trigger meet bodies only, so the proxy is present and its body is set.
      passed.push_back(ProxyOf(result.m_hitCollisionObject)->body);
      return m_closestHitFraction;  // keep going: every body on the way counts
    }
    const Physics& physics;
    const PhysicsProxy& trigger;
    std::vector<Rigidbody*> passed;
  } sweep(*this, trigger.proxy_);
  bullet_->world.convexSweepTest(static_cast<const btConvexShape*>(trigger.shape_.get()),
                                 ToBullet(fromPosition, fromRotation), ToBullet(toPosition, toRotation),
                                 sweep);
  for (Rigidbody* body : sweep.passed) triggers_->Touch(trigger, *body);
}

// Queries.

RaycastHit Physics::MakeHit(const btCollisionObject& object, Vec3 point, Vec3 normal, float distance,
                            int childIndex) const {
  RaycastHit hit{point, normal, distance};
  const PhysicsProxy& proxy = *ProxyOf(&object);
  if (proxy.IsBody()) {
    hit.object = &proxy.body->GetObject();
    const auto& solids = proxy.body->solids_;
    // A body with one solid needs no index. With several, the child index from Bullet picks the
    // solid, so solids_ has to stay in the order of the compound's children; an index outside the
    // list leaves the collider unset.
    if (solids.size() == 1)
      hit.collider = solids.front();
    else if (childIndex >= 0 && childIndex < static_cast<int>(solids.size()))
      hit.collider = solids[childIndex];
  } else {
    hit.collider = proxy.collider;
    // A trigger riding on a body reports the body's object, while hit.collider still names the
    // trigger itself.
    hit.object = proxy.body ? &proxy.body->GetObject() : &proxy.collider->GetObject();
  }
  return hit;
}

namespace {

struct RayCallback : btCollisionWorld::RayResultCallback {
  struct Found {
    const btCollisionObject* object;
    btVector3 normal;
    float fraction;
    int child;
  };
  RayCallback(uint32_t mask, bool triggers, bool all)
      : layerMask(mask), hitTriggers(triggers), collectAll(all) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const PhysicsProxy* p = ProxyOf(proxy);
    // Only the body's own shape is skipped by ignored; a trigger that rides on it has the same
    // body pointer but is judged by hitTriggers alone.
    return Accepts(p, layerMask, hitTriggers) && !(ignored && p->body == ignored && p->IsBody());
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const Found found{result.m_collisionObject,
                      WorldNormal(*result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace),
                      result.m_hitFraction,
                      result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1};
    m_collisionObject = result.m_collisionObject;
    if (collectAll) {
      hits.push_back(found);
      // An unchanged fraction keeps the ray at full length, so farther hits are reported too, and
      // a mesh may appear once per triangle crossed.
      return m_closestHitFraction;
    }
    hits.assign(1, found);
    // Shortening the ray makes Bullet drop anything farther, so each new result is nearer than the
    // last and may replace it.
    m_closestHitFraction = result.m_hitFraction;
    return result.m_hitFraction;
  }
  uint32_t layerMask;
  bool hitTriggers;
  bool collectAll;
  const Rigidbody* ignored = nullptr;
  std::vector<Found> hits;
};

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                           bool hitTriggers) const {
  direction = SafeNormalize(direction);
  // A direction that normalizes to zero has no ray to cast, so it counts as a miss, as does a
  // length of zero or less.
  if (direction == Vec3(0) || maxDistance <= 0) return std::nullopt;
  RayCallback callback(layerMask, hitTriggers, false);
  const Vec3 end = origin + direction * maxDistance;
  bullet_->world.rayTest(ToBullet(origin), ToBullet(end), callback);
  if (callback.hits.empty()) return std::nullopt;
  const auto& found = callback.hits.front();
  // The fraction runs along the whole ray: 0.25 of a maxDistance of 20 is a hit 5 units from the
  // origin.
  return MakeHit(*found.object, glm::mix(origin, end, found.fraction), FromBullet(found.normal),
                 found.fraction * maxDistance, found.child);
}

std::optional<RaycastHit> Physics::GroundBelow(const Rigidbody& body, float reach) const {
  constexpr float kAbove = 0.05f;  // from a little inside, as the body may rest a hair below
  btVector3 min, max;
  body.body_->getAabb(min, max);
  const Vec3 start(0.5f * (min.x() + max.x()), min.y() + kAbove, 0.5f * (min.z() + max.z()));
  // The body's row of the collision matrix serves as the mask, so only layers it collides with
  // count as ground.
  RayCallback callback(collisions_.Row(body.proxy_.layer), false, false);
  callback.ignored = &body;
  bullet_->world.rayTest(ToBullet(start), ToBullet(start - Vec3(0, reach + kAbove, 0)), callback);
  if (callback.hits.empty()) return std::nullopt;
  const auto& found = callback.hits.front();
  // Takes the head start off again. With reach 0.3 the ray is 0.35 long: a hit after 0.15 is
  // ground 0.1 below, and a hit after 0.03 gives -0.02, which is reported as 0 while the point
  // stays where the ray hit.
  const float distance = found.fraction * (reach + kAbove) - kAbove;
  return MakeHit(*found.object, start - Vec3(0, distance + kAbove, 0), FromBullet(found.normal),
                 std::max(distance, 0.0f), found.child);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            uint32_t layerMask, bool hitTriggers) const {
  std::vector<RaycastHit> hits;
  direction = SafeNormalize(direction);
  if (direction == Vec3(0) || maxDistance <= 0) return hits;
  RayCallback callback(layerMask, hitTriggers, true);
  const Vec3 end = origin + direction * maxDistance;
  bullet_->world.rayTest(ToBullet(origin), ToBullet(end), callback);
  // Bullet reports hits in the order of its tree rather than by distance. The stable sort keeps
  // hits at equal distance in the order they were found.
  std::stable_sort(callback.hits.begin(), callback.hits.end(),
                   [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
  for (const auto& found : callback.hits)
    hits.push_back(MakeHit(*found.object, glm::mix(origin, end, found.fraction), FromBullet(found.normal),
                           found.fraction * maxDistance, found.child));
  return hits;
}

std::vector<const btCollisionObject*> Physics::Overlapping(btCollisionObject& probe, uint32_t layerMask,
                                                           bool hitTriggers) const {
  struct Contacts : btCollisionWorld::ContactResultCallback {
    Contacts(const btCollisionObject& p, uint32_t mask, bool triggers)
        : probe(p), layerMask(mask), hitTriggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return Accepts(ProxyOf(proxy), layerMask, hitTriggers);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
      // Bullet also reports points where the shapes are merely close, with a positive distance;
      // those are no overlap.
      if (point.getDistance() > kTouching) return 0;
      // The probe can be on either side of the contact, so the other side is taken by comparing
      // addresses.
      found.push_back(a->getCollisionObject() == &probe ? b->getCollisionObject() : a->getCollisionObject());
      return 0;
    }
    const btCollisionObject& probe;
    uint32_t layerMask;
    bool hitTriggers;
    std::vector<const btCollisionObject*> found;
  } contacts(probe, layerMask, hitTriggers);
  bullet_->world.contactTest(&probe, contacts);
  // In the order they were found, each once.
  std::vector<const btCollisionObject*> unique;
  for (const btCollisionObject* object : contacts.found)
    if (std::find(unique.begin(), unique.end(), object) == unique.end()) unique.push_back(object);
  return unique;
}

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                              uint32_t layerMask) const {
  direction = SafeNormalize(direction);
  if (direction == Vec3(0) || maxDistance <= 0 || radius <= 0) return std::nullopt;
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(ToBullet(origin, Quat(1, 0, 0, 0)));
  // Whatever the sphere already overlaps at the start is left out of the sweep. Otherwise it would
  // be hit at distance zero and hide what lies ahead.
  const std::vector<const btCollisionObject*> inside = Overlapping(probe, layerMask, false);

  struct Sweep : btCollisionWorld::ConvexResultCallback {
    Sweep(uint32_t mask, const std::vector<const btCollisionObject*>& skip)
        : layerMask(mask), startedInside(skip) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      return Accepts(ProxyOf(proxy), layerMask, false) &&
             std::find(startedInside.begin(), startedInside.end(), object) == startedInside.end();
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
      object = result.m_hitCollisionObject;
      normal = WorldNormal(*object, result.m_hitNormalLocal, normalInWorldSpace);
      // Despite its name this point is in world space, so it needs no transform, unlike the normal
      // above.
      point = result.m_hitPointLocal;
      child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
      m_closestHitFraction = result.m_hitFraction;
      return result.m_hitFraction;
    }
    uint32_t layerMask;
    const std::vector<const btCollisionObject*>& startedInside;
    const btCollisionObject* object = nullptr;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
    int child = -1;
  } sweep(layerMask, inside);
  const Quat still(1, 0, 0, 0);
  bullet_->world.convexSweepTest(&sphere, ToBullet(origin, still),
                                 ToBullet(origin + direction * maxDistance, still), sweep);
  if (!sweep.object) return std::nullopt;
  // The distance is how far the centre travels, not how far the point is: radius 0.5 cast down
  // from 3 above a floor gives 2.5, with the point on the floor.
  return MakeHit(*sweep.object, FromBullet(sweep.point), SafeNormalize(FromBullet(sweep.normal)),
                 sweep.m_closestHitFraction * maxDistance, sweep.child);
}

std::vector<Object*> Physics::OverlapSphere(Vec3 center, float radius, uint32_t layerMask,
                                            bool hitTriggers) const {
  std::vector<Object*> objects;
  if (radius <= 0) return objects;
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(ToBullet(center, Quat(1, 0, 0, 0)));
  for (const btCollisionObject* found : Overlapping(probe, layerMask, hitTriggers)) {
    // MakeHit is used only to find the owner, so the point, normal and distance are fillers. A
    // body and the triggers riding on it lead to the same object, which is why the list is checked
    // for duplicates again.
    Object* object = MakeHit(*found, center, Vec3(0), 0, -1).object;
    if (std::find(objects.begin(), objects.end(), object) == objects.end()) objects.push_back(object);
  }
  return objects;
}

}  // namespace engine
