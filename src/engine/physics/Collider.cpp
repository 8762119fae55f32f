/*
 * Ties a collider's shape to the physics world while the component is enabled. Attach looks for
 * the nearest body, builds the shape and picks a route: a trigger or a collider without a body
 * gets a static Bullet object of its own, while a solid one on a body joins that body's shape.
 * Refresh swaps the shape in place after a field changes, and SyncPlacement moves the standalone
 * object. Detach undoes whichever route was taken, and repeated calls to either do nothing.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Context.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

// Triggers moving further than this part of their size in one step sweep the way between.
constexpr float kSweepFraction = 0.5f;

}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
  Detach();
}

void Collider::OnEnable() {
  Attach();
}

void Collider::OnDisable() {
  Detach();
}

void Collider::SetTrigger(bool trigger) {
  if (isTrigger == trigger) return;
  isTrigger = trigger;
  // A trigger needs a Bullet object of its own where a solid collider on a body has none, so the
  // flag cannot be flipped in place.
  Reattach();
}

void Collider::SetCenter(Vec3 value) {
  center = value;
  Refresh();
}

Mat4 Collider::ShapeMatrix() const {
  return glm::translate(GetObject().WorldMatrix(), center);
}

Collider::Pose Collider::WorldPose() const {
  return {GetObject().TransformPoint(center), GetObject().Rotation()};
}

Rigidbody* Collider::FindBody() const {
  if (!CanJoinBody()) return nullptr;
  // The search starts at the collider's own object, so a body there wins. Disabled bodies are
  // passed over and the walk goes on upwards.
  for (const Object* o = &GetObject(); o; o = o->Parent())
    for (Rigidbody* body : o->GetAll<Rigidbody>())
      if (body->IsActiveAndEnabled()) return body;
  return nullptr;
}

void Collider::BuildShape() {
  shapeScale_ = GetObject().LossyScale();
  shape_ = MakeShape(shapeScale_);
  btVector3 min, max;
  shape_->getAabb(btTransform::getIdentity(), min, max);
  const btVector3 half = (max - min) * 0.5f;
  // Half of the thinnest side of the bounds: 2 by 1 by 4 gives 0.5, so a trigger sweeps once it
  // moves more than 0.25 in one go.
  minExtent_ = std::max(0.01f, half[half.minAxis()]);
}

int Collider::StandaloneFlags() const {
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  // Contacts on triangle meshes get their normals mended (see Physics).
  if (shape_->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE)
    flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  return flags;
}

void Collider::Attach() {
  if (attached_) return;
  physics_ = &GetObject().Ctx().GetPhysics();
  body_ = FindBody();
  BuildShape();
  attached_ = true;
  if (isTrigger || !body_) {
    proxy_.kind = isTrigger ? PhysicsProxy::Kind::Trigger : PhysicsProxy::Kind::Solid;
    proxy_.collider = this;
    proxy_.body = body_;
    proxy_.layer = GetObject().Layer();
    standalone_ = std::make_unique<btCollisionObject>();
    standalone_->setCollisionShape(shape_.get());
    standalone_->setUserPointer(&proxy_);
    standalone_->setCollisionFlags(StandaloneFlags());
    // Whatever stands still holds firmly; a body's own friction decides how much it slides.
    standalone_->setFriction(1);
    standalone_->setRestitution(0);
    // Still objects keep their bounds until moved; the broadphase skips them each step.
    standalone_->setActivationState(ISLAND_SLEEPING);
    placed_ = PlacementPose();
    placedMatrix_ = GetObject().WorldMatrix();
    standalone_->setWorldTransform(ToBullet(placed_.position, placed_.rotation));
    physics_->Register(*this);
  }
  if (body_) body_->AddCollider(*this);
}

void Collider::Detach() {
  if (!attached_) return;
  attached_ = false;
  if (standalone_) {
    // Unregister reads body_ to choose the list to clear and hands standalone_ to Bullet for
    // removal, so it has to run before both are reset.
    physics_->Unregister(*this);
    standalone_.reset();
  }
  if (Rigidbody* body = body_) {
    body_ = nullptr;
    body->RemoveCollider(*this);
  }
  childIndex_ = -1;
}

void Collider::Reattach() {
  Detach();
  if (IsActiveAndEnabled()) Attach();
}

void Collider::Refresh() {
  if (!attached_) return;
  // Moved out rather than overwritten, because the Bullet object or the body's shape still points
  // at it until the new one is in place.
  const std::unique_ptr<btCollisionShape> old = std::move(shape_);
  BuildShape();
  if (standalone_) {
    standalone_->setCollisionShape(shape_.get());
    standalone_->setCollisionFlags(StandaloneFlags());
    placed_ = PlacementPose();
    placedMatrix_ = GetObject().WorldMatrix();
    standalone_->setWorldTransform(ToBullet(placed_.position, placed_.rotation));
    physics_->RefreshPairs(*standalone_);
  } else if (body_) {
    body_->RebuildShape();
  }
  // `old` dies here, after nothing points at it.
}

Collider::Pose Collider::PlacementPose() const {
  if (!body_) return WorldPose();
  Pose pose;
  body_->PoseOf(*this, pose.position, pose.rotation);
  return pose;
}

void Collider::SyncPlacement() {
  Object& object = GetObject();
  if (object.Layer() != proxy_.layer) {
    proxy_.layer = object.Layer();
    physics_->Refilter(*standalone_);
  }
  if (!body_) {
    const Mat4& matrix = object.WorldMatrix();
    if (matrix == placedMatrix_) return;
    placedMatrix_ = matrix;
    if (object.LossyScale() != shapeScale_) {
      // A new scale changes the shape itself. Refresh also places the object, so nothing is left
      // to move afterwards.
      Refresh();
      return;
    }
  }
  const Pose pose = PlacementPose();
  if (pose == placed_) return;
  // A long move could jump over a body without the shapes ever meeting, so the way is swept while
  // placed_ still holds the old pose.
  if (isTrigger && glm::distance(pose.position, placed_.position) > kSweepFraction * minExtent_)
    physics_->SweepTrigger(*this, placed_.position, placed_.rotation, pose.position, pose.rotation);
  standalone_->setWorldTransform(ToBullet(pose.position, pose.rotation));
  physics_->UpdateBounds(*standalone_);
  placed_ = pose;
}

}  // namespace engine
