#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <limits>

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace engine {

BRISKTOR_COMPONENT(Rigidbody);

namespace {

// Steeper contacts than this are walls, flatter ones ground; anything facing up a little holds.
constexpr float kGroundNormalY = 0.7f;
constexpr float kSupportNormalY = 0.2f;
// Upward speeds the game sets above this are jumps and knock-ups, not steps.
constexpr float kLaunchSpeed = 0.5f;
// How far below a character that just lost the ground it looks for more.
constexpr float kSnapReach = 0.3f;

}  // namespace

Rigidbody::Rigidbody()
    : compound_(std::make_unique<btCompoundShape>(false)), empty_(std::make_unique<btEmptyShape>()) {
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, empty_.get(), btVector3(1, 1, 1));
  body_ = std::make_unique<btRigidBody>(info);
  body_->setUserPointer(&proxy_);
  body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  proxy_.kind = PhysicsProxy::Kind::Body;
  proxy_.body = this;
}

Rigidbody::~Rigidbody() {
  // The world is going away without callbacks: the colliders stay out until enabled again.
  for (Collider* c : std::vector<Collider*>(solids_)) c->Detach();
  for (Collider* c : std::vector<Collider*>(triggers_)) c->Detach();
  if (registered_) physics_->Unregister(*this);
}

void Rigidbody::OnCreate() {
  ApplySettings();
}

void Rigidbody::OnEnable() {
  physics_ = &GetObject().Ctx().GetPhysics();
  Object& object = GetObject();
  proxy_.layer = object.Layer();
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  launched_ = false;
  Place(object.Position(), object.Rotation(), true);
  writtenPosition_ = object.LocalPosition();
  writtenRotation_ = object.LocalRotation();
  ClaimColliders();
  physics_->Register(*this);
  registered_ = true;
}

void Rigidbody::OnDisable() {
  ReleaseColliders();
  physics_->Unregister(*this);
  registered_ = false;
}

// Settings.

void Rigidbody::ApplySettings() {
  // Bullet wants a body out of the world while its kind changes.
  if (registered_) physics_->RemoveBody(*this);
  ApplyMass();
  ApplyFreezing();
  ApplyDrag();
  ApplyMaterial();
  if (registered_) physics_->AddBody(*this);
}

void Rigidbody::ApplyFreezing() {
  body_->setLinearFactor(btVector3(freezePositionX ? 0 : 1, 1, freezePositionZ ? 0 : 1));
  body_->setAngularFactor(
      btVector3(freezeRotationX ? 0 : 1, freezeRotationY ? 0 : 1, freezeRotationZ ? 0 : 1));
}

void Rigidbody::ApplyDrag() {
  // Drag is a rate per second: speed falls by e^-drag each second; Bullet keeps 1 - damping.
  body_->setDamping(1 - std::exp(-std::max(drag, 0.0f)), 1 - std::exp(-std::max(angularDrag, 0.0f)));
}

void Rigidbody::ApplyMass() {
  int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (kinematic) {
    body_->setMassProps(0, btVector3(0, 0, 0));
    // Bullet marks massless bodies static; a kinematic one must stay a moving body.
    flags = (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
  } else {
    const float m = std::max(mass, 1e-4f);
    btVector3 inertia(m, m, m);
    if (!solids_.empty()) body_->getCollisionShape()->calculateLocalInertia(m, inertia);
    body_->setMassProps(m, inertia);
  }
  body_->setCollisionFlags(flags);
  body_->updateInertiaTensor();
}

void Rigidbody::ApplyMaterial() {
  // A character's own feet move it; friction would only brake it and hold it to walls.
  body_->setFriction(character ? 0 : friction);
  body_->setRestitution(0);
}

void Rigidbody::SetKinematic(bool value) {
  if (kinematic == value) return;
  kinematic = value;
  if (!kinematic) {
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
  }
  ApplySettings();
  // Either way the transform and the body agree from here on.
  const Object& object = GetObject();
  Place(object.Position(), object.Rotation(), true);
  writtenPosition_ = object.LocalPosition();
  writtenRotation_ = object.LocalRotation();
}

void Rigidbody::SetMass(float value) {
  mass = value;
  ApplyMass();
}

void Rigidbody::SetUseGravity(bool value) {
  useGravity = value;
}

void Rigidbody::SetDrag(float value) {
  drag = value;
  ApplyDrag();
}

void Rigidbody::SetFriction(float value) {
  friction = value;
  ApplyMaterial();
}

void Rigidbody::SetFreezePosition(bool x, bool z) {
  freezePositionX = x;
  freezePositionZ = z;
  ApplyFreezing();
}

void Rigidbody::SetFreezeRotation(bool x, bool y, bool z) {
  freezeRotationX = x;
  freezeRotationY = y;
  freezeRotationZ = z;
  ApplyFreezing();
}

void Rigidbody::SetCharacter(bool value) {
  character = value;
  ApplyMaterial();
}

// Velocity and pose.

Vec3 Rigidbody::Velocity() const {
  return FromBullet(body_->getLinearVelocity());
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  body_->setLinearVelocity(ToBullet(velocity));
  steered_ = true;
  if (velocity.y > kLaunchSpeed) launched_ = true;
}

void Rigidbody::SetHorizontalVelocity(Vec3 velocity) {
  const btVector3 current = body_->getLinearVelocity();
  body_->setLinearVelocity(btVector3(velocity.x, current.y(), velocity.z));
  steered_ = true;
}

void Rigidbody::SetPosition(Vec3 position) {
  Place(position, rotation_, true);
  WriteTransform(position, rotation_);
}

void Rigidbody::SetRotation(const Quat& rotation) {
  Place(position_, rotation, false);
  previousRotation_ = rotation;
  WriteTransform(position_, rotation);
}

void Rigidbody::Place(Vec3 position, const Quat& rotation, bool teleport) {
  const btTransform transform = ToBullet(position, rotation) * ToBullet(shapeOffset_, shapeTurn_);
  body_->setWorldTransform(transform);
  // A kinematic body travelling keeps its last pose here, so Bullet knows how fast it went.
  if (teleport || !kinematic) body_->setInterpolationWorldTransform(transform);
  if (teleport) {
    previousPosition_ = position;
    previousRotation_ = rotation;
  }
  position_ = position;
  rotation_ = rotation;
  if (registered_) physics_->UpdateBounds(*body_);
}

void Rigidbody::WriteTransform(Vec3 position, const Quat& rotation) {
  Object& object = GetObject();
  object.SetPositionAndRotation(position, rotation);
  writtenPosition_ = object.LocalPosition();
  writtenRotation_ = object.LocalRotation();
}

void Rigidbody::PoseOf(const Collider& collider, Vec3& position, Quat& rotation) const {
  const Collider::Pose world = collider.WorldPose();
  if (!registered_) {
    position = world.position;
    rotation = world.rotation;
    return;
  }
  const Object& object = GetObject();
  const Quat inverse = glm::inverse(object.Rotation());
  position = position_ + rotation_ * (inverse * (world.position - object.Position()));
  rotation = glm::normalize(rotation_ * (inverse * world.rotation));
}

// Colliders.

void Rigidbody::AddCollider(Collider& collider) {
  if (collider.IsTrigger()) {
    triggers_.push_back(&collider);
    return;
  }
  solids_.push_back(&collider);
  RebuildShape();
}

void Rigidbody::RemoveCollider(Collider& collider) {
  std::erase(triggers_, &collider);
  if (std::erase(solids_, &collider) > 0) RebuildShape();
}

void Rigidbody::ClaimColliders() {
  std::vector<Collider*> found;
  GetObject().CollectInChildren(found);
  for (Collider* c : found)
    if (c->attached_ && c->body_ != this && c->FindBody() == this) c->Reattach();
}

void Rigidbody::ReleaseColliders() {
  for (Collider* c : std::vector<Collider*>(solids_)) c->Reattach();
  for (Collider* c : std::vector<Collider*>(triggers_)) c->Reattach();
}

void Rigidbody::RebuildShape() {
  auto compound = std::make_unique<btCompoundShape>(false);
  const Object& object = GetObject();
  const Quat inverse = glm::inverse(object.Rotation());
  auto placeOf = [&](const Collider& c, Vec3& offset, Quat& turn) {
    const Collider::Pose world = c.WorldPose();
    offset = inverse * (world.position - object.Position());
    turn = glm::normalize(inverse * world.rotation);
  };
  float minExtent = std::numeric_limits<float>::max();
  for (size_t i = 0; i < solids_.size(); ++i) {
    Collider& c = *solids_[i];
    c.childIndex_ = static_cast<int>(i);
    Vec3 offset;
    Quat turn;
    placeOf(c, offset, turn);
    compound->addChildShape(ToBullet(offset, turn), c.shape_.get());
    minExtent = std::min(minExtent, c.MinExtent());
  }
  // One collider is the body's shape itself; Bullet finds contacts of compounds only once they
  // overlap, so a walking body would first sink into a wall.
  shapeOffset_ = Vec3(0);
  shapeTurn_ = Quat(1, 0, 0, 0);
  btCollisionShape* shape = empty_.get();
  if (solids_.size() == 1) {
    shape = solids_.front()->shape_.get();
    placeOf(*solids_.front(), shapeOffset_, shapeTurn_);
  } else if (!solids_.empty()) {
    shape = compound.get();
  }
  body_->setCollisionShape(shape);
  compound_.swap(compound);
  if (!solids_.empty()) {
    // Fast small bodies sweep a sphere between steps rather than tunnel through the ground.
    body_->setCcdMotionThreshold(minExtent * 0.5f);
    body_->setCcdSweptSphereRadius(minExtent * 0.4f);
  }
  if (!kinematic) ApplyMass();
  Place(position_, rotation_, true);
  if (registered_) physics_->RefreshPairs(*body_);
  // The old compound dies here, after nothing points at it.
}

// Step phases.

void Rigidbody::PickUpTransformWrites() {
  Object& object = GetObject();
  const bool moved = object.LocalPosition() != writtenPosition_;
  const bool turned = object.LocalRotation() != writtenRotation_;
  if (!moved && !turned) return;
  const Vec3 position = moved ? object.Position() : position_;
  const Quat rotation = turned ? object.Rotation() : rotation_;
  Place(position, rotation, moved && !kinematic);
  if (turned) previousRotation_ = rotation;
  writtenPosition_ = object.LocalPosition();
  writtenRotation_ = object.LocalRotation();
}

void Rigidbody::BeforeStep(Vec3 gravity, float dt) {
  if (kinematic) return;
  Vec3 pull = useGravity ? gravity : Vec3(0);
  if (character && useGravity && !launched_) MoveLikeACharacter(gravity, dt, pull);
  body_->setGravity(ToBullet(pull));
  steered_ = false;
}

void Rigidbody::MoveLikeACharacter(Vec3 gravity, float dt, Vec3& pull) {
  Vec3 velocity = Velocity();
  if (grounded_) {
    if (!steered_) {
      // Nobody drives it: ground friction slows it down.
      const float speed = glm::length(Vec2(velocity.x, velocity.z));
      const float slower = std::max(0.0f, speed - friction * glm::length(gravity) * dt);
      if (speed > 0) velocity *= Vec3(slower / speed, 1, slower / speed);
    }
    // Going downhill it follows the ground's plane at the horizontal speed asked for; uphill
    // the contact lifts it. Gravity pulls only into the ground, so nothing drags it downhill.
    const Vec3 n = groundNormal_;
    velocity.y = std::min(0.0f, -(velocity.x * n.x + velocity.z * n.z) / n.y);
    pull = n * glm::dot(gravity, n);
  } else {
    // Pushed up a step edge, it climbs the edge rather than flying off it.
    velocity.y = std::min(velocity.y, 0.0f);
    if (wasGrounded_ && !supported_) {
      // Just walked off a crest or down a step: come down onto the ground below.
      const auto below = physics_->GroundBelow(*this, kSnapReach);
      if (below && below->normal.y > kGroundNormalY) velocity.y = -below->distance / dt;
    }
  }
  body_->setLinearVelocity(ToBullet(velocity));
}

void Rigidbody::AfterStep() {
  const btTransform transform = body_->getWorldTransform() * ToBullet(shapeOffset_, shapeTurn_).inverse();
  previousPosition_ = position_;
  previousRotation_ = rotation_;
  position_ = FromBullet(transform.getOrigin());
  rotation_ = FromBullet(transform.getRotation());
  if (kinematic) return;  // the transform leads
  if (launched_ && body_->getLinearVelocity().y() <= 0) launched_ = false;
  WriteTransform(position_, rotation_);
}

void Rigidbody::ClearContacts() {
  wasGrounded_ = grounded_;
  grounded_ = false;
  supported_ = false;
  groundNormal_ = kUp;
}

void Rigidbody::NoteContact(Vec3 normal) {
  if (normal.y > kSupportNormalY) supported_ = true;
  if (normal.y > kGroundNormalY && (!grounded_ || normal.y > groundNormal_.y)) {
    grounded_ = true;
    groundNormal_ = glm::normalize(normal);
  }
}

void Rigidbody::Interpolate(float alpha) {
  if (kinematic || !interpolate || !registered_) return;
  const Object& object = GetObject();
  // The game moved the transform since: its write wins until the next step takes it up.
  if (object.LocalPosition() != writtenPosition_ || object.LocalRotation() != writtenRotation_) return;
  WriteTransform(glm::mix(previousPosition_, position_, alpha),
                 glm::slerp(previousRotation_, rotation_, alpha));
}

}  // namespace engine
