/*
 * Keeps the scene tree: an object's place in it, transform, active state and components, while the
 * world owns the objects and defers their deletion. Transform setters write local values and mark
 * the subtree dirty; a world matrix is rebuilt when next read, ancestors first. Activity flows
 * from parent to child, and a change in it drives the components' creation, enable and disable
 * callbacks. Renaming, reparenting, reordering and destroying raise a shared count that tells name
 * searches to try again.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/Context.h"
#include "engine/scene/HierarchyChanges.h"
#include "engine/scene/World.h"

namespace engine {

Object::Object(World& world, Scene* scene, std::string name)
    : world_(world), scene_(scene), name_(std::move(name)) {}

Object::~Object() = default;

Context& Object::Ctx() const {
  return world_.Ctx();
}

// Only a root's scene_ is kept current, so a child's own copy may be stale and the walk must reach
// the top.
Scene* Object::GetScene() const {
  const Object* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

void Object::SetLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  NoteMoved();
}

// However often a watched object moves, it is listed once: listedMoved_ stays set until
// World::TakeMoved hands the list over.
void Object::NoteMoved() {
  if (moveWatchers_ <= 0 || listedMoved_) return;
  listedMoved_ = true;
  world_.moved_.push_back(this);
}

void Object::SetLayerRecursive(int layer) {
  layer_ = layer;
  for (Object* child : children_) child->SetLayerRecursive(layer);
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::RefreshActive(bool parentActive) {
  const bool now = activeSelf_ && parentActive;
  // Children depend on this object only through activeInHierarchy_, so an unchanged value ends the
  // descent.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    // Creation precedes the enable pass, which skips components not yet created. RunCreation may
    // already have notified some; enableNotified_ turns their second call into a no-op. Indexing
    // keeps both loops valid when a callback adds components and the vector reallocates.
    for (size_t i = 0; i < components_.size(); ++i)
      if (!components_[i]->created_) world_.RunCreation(*components_[i]);
  }
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.enabled_ && c.created_) NotifyEnabled(c, now);
  }
  // A copy, because callbacks below may reparent or add children while the loop runs.
  const std::vector<Object*> children = children_;
  for (Object* child : children) child->RefreshActive(now);
}

void Object::NotifyEnabled(Component& c, bool enabled) {
  if (c.destroying_ || !c.created_ || c.enableNotified_ == enabled) return;
  // Set before the callback, so a nested call with the same state returns early and OnEnable and
  // OnDisable stay paired.
  c.enableNotified_ = enabled;
  // Only what has become active and enabled waits for a start: the frame's walk then passes
  // no components of inactive objects.
  if (enabled && !c.started_) world_.pendingStart_.push_back(&c);
  if (enabled)
    c.OnEnable();
  else
    c.OnDisable();
}

void Object::SetName(std::string name) {
  if (name == name_) return;
  name_ = std::move(name);
  ++Ctx().Single<HierarchyChanges>().count;
}

void Object::Destroy() {
  if (destroying_) return;
  ++Ctx().Single<HierarchyChanges>().count;
  world_.QueueDestroy(*this);
}

void Object::Attach(std::unique_ptr<Component> owned) {
  Component& c = *owned;
  // OnCreate may use the owner, so this is set first. On an inactive object creation waits for
  // RefreshActive.
  c.object_ = this;
  components_.push_back(std::move(owned));
  world_.Register(c);
  if (activeInHierarchy_) world_.RunCreation(c);
}

void Object::DestroyComponent(Component& component) {
  // A second entry in the queue would be read after the first had deleted the component.
  if (component.destroying_) return;
  world_.QueueDestroy(component);
}

void Object::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  MarkTransformDirty();
}

void Object::SetLocalRotation(const Quat& rotation) {
  localRotation_ = rotation;
  MarkTransformDirty();
}

void Object::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  MarkTransformDirty();
}

void Object::MarkTransformDirty() {
  // A dirty object's children are dirty already: reading one since would have cleaned them.
  if (worldDirty_) return;
  worldDirty_ = true;
  NoteMoved();
  for (Object* child : children_) child->MarkTransformDirty();
}

const Mat4& Object::WorldMatrix() const {
  // Reading cleans the ancestors too, so a clean object never has a dirty ancestor;
  // MarkTransformDirty's early return relies on this.
  if (worldDirty_) {
    const Mat4 local = Compose(localPosition_, localRotation_, localScale_);
    worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return worldMatrix_;
}

Vec3 Object::Position() const {
  return Vec3(WorldMatrix()[3]);
}

Quat Object::Rotation() const {
  // Built from the quaternions rather than the matrix, so scale cannot distort it.
  return parent_ ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
}

Vec3 Object::LossyScale() const {
  return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Object::SetRotation(const Quat& rotation) {
  SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * rotation) : rotation);
}

void Object::SetPositionAndRotation(Vec3 position, const Quat& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Object::LookAt(Vec3 target, Vec3 up) {
  const Vec3 direction = target - Position();
  // Closer than about 1e-6 units there is no usable direction, and the rotation stays as it was.
  if (glm::dot(direction, direction) < 1e-12f) return;
  SetRotation(LookRotation(direction, up));
}

Vec3 Object::TransformPoint(Vec3 local) const {
  return Vec3(WorldMatrix() * Vec4(local, 1));
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
  return Vec3(glm::inverse(WorldMatrix()) * Vec4(world, 1));
}

void Object::DetachFromParent() {
  auto& siblings = parent_ ? parent_->children_ : GetScene()->roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
}

void Object::SetParent(Object* parent, bool keepWorldPosition) {
  if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(*this))) return;
  ++Ctx().Single<HierarchyChanges>().count;
  // World values and the scene are read while the old parent chain is still in place; afterwards
  // they would follow the new one.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = LossyScale();
  Scene* scene = GetScene();
  DetachFromParent();
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
  } else {
    scene_ = scene;
    scene_->roots_.push_back(this);
  }
  // MarkTransformDirty returns at once on a dirty object, which would leave the children unmarked
  // and the move unlisted.
  worldDirty_ = false;
  MarkTransformDirty();
  if (keepWorldPosition) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1);
    // A world scale of 6 under a parent scale of 2 becomes a local 3. The floor avoids division by
    // zero.
    SetLocalScale(scale / glm::max(parentScale, Vec3(1e-6f)));
  }
  // Comes last, so callbacks see the new parent and the final transform.
  RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

size_t Object::SiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : GetScene()->roots_;
  return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(size_t index) {
  ++Ctx().Single<HierarchyChanges>().count;
  auto& siblings = parent_ ? parent_->children_ : GetScene()->roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C, and moving it
  // to 5 is clamped to 2, giving B, C, A.
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

Object& Object::CreateChild(std::string name) {
  Object& child = world_.Create(std::move(name), GetScene());
  // The child starts as a root, then moves here with its local transform untouched, and takes on
  // this object's active state.
  child.SetParent(this, false);
  child.SetLayer(layer_);
  return child;
}

Object* Object::Find(std::string_view path) const {
  const Object* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    // The first match at each level is final: for "a/b", a second child named "a" is not tried if
    // the first lacks "b". An empty path returns this object.
    for (Object* child : current->children_)
      if (!child->destroying_ && child->name_ == part) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Object*>(current);
}

Object* Object::FindDescendant(std::string_view name) const {
  for (Object* child : children_) {
    if (!child->destroying_ && child->name_ == name) return child;
    // Depth first: a child's whole subtree is searched before its next sibling.
    if (Object* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

Object& Object::Root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

bool Object::IsDescendantOf(const Object& ancestor) const {
  // Starts at the parent, so an object is not its own descendant; SetParent tests that case
  // separately.
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

}  // namespace engine
