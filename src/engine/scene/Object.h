#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;
class World;
class Context;

// A node of the scene: name, tag, layer, an always-present transform, children and components.
class Object : public Tracked {
 public:
  Object(World& world, Scene* scene, std::string name);
  ~Object() override;

  World& GetWorld() const { return world_; }
  Context& Ctx() const;
  // The scene of the root of this object's hierarchy.
  Scene* GetScene() const;

  const std::string& Name() const { return name_; }
  // A new name counts as a hierarchy change: a search by name may now find this object.
  void SetName(std::string name);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  void SetLayerRecursive(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Deferred to the end of the frame, together with all children.
  void Destroy();
  bool IsDestroying() const { return destroying_; }

  // Transform.
  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(Vec3 scale);
  Vec3 Position() const;
  Quat Rotation() const;
  Vec3 LossyScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(const Quat& rotation);
  void SetPositionAndRotation(Vec3 position, const Quat& rotation);
  const Mat4& WorldMatrix() const;
  // Whatever keeps a copy of where the object stands (a collider with no body under it) watches
  // it: the world lists the object whenever it moves or changes layer, so the copy is refreshed
  // without visiting every still object of the island each step.
  void WatchMoves(bool watch) { moveWatchers_ += watch ? 1 : -1; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void LookAt(Vec3 target, Vec3 up = kUp);
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }

  // Hierarchy.
  Object* Parent() const { return parent_; }
  void SetParent(Object* parent, bool keepWorldPosition = true);
  const std::vector<Object*>& Children() const { return children_; }
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  Object& CreateChild(std::string name);
  // Finds a descendant by a "/"-separated path of names, inactive ones included.
  Object* Find(std::string_view path) const;
  Object* FindDescendant(std::string_view name) const;
  Object& Root();
  bool IsDescendantOf(const Object& ancestor) const;

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    // The world's walks pass by the calls a class does not have its own version of.
    static_cast<Component&>(component).ownFrameCalls_ =
        (kInheritsOnUpdate<T> ? 0 : Component::kOwnUpdate) |
        (kInheritsOnFixedUpdate<T> ? 0 : Component::kOwnFixedUpdate) |
        (kInheritsOnLateUpdate<T> ? 0 : Component::kOwnLateUpdate);
    Attach(std::move(owned));
    return component;
  }
  template <class T>
  T* Get() const {
    for (auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroying_) return typed;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    for (auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroying_) found.push_back(typed);
    return found;
  }
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = Get<T>()) return own;
    for (Object* child : children_)
      if (T* found = child->GetInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* c : GetAll<T>()) out.push_back(c);
    for (Object* child : children_) child->CollectInChildren(out, includeInactive);
  }
  template <class T>
  T* GetInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (T* found = o->Get<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  void DestroyComponent(Component& component);

 private:
  friend class World;
  friend class Component;
  void Attach(std::unique_ptr<Component> component);
  void RefreshActive(bool parentActive);
  void MarkTransformDirty();
  void NoteMoved();
  void DetachFromParent();
  void NotifyEnabled(Component& c, bool enabled);

  World& world_;
  Scene* scene_;  // authoritative for roots only
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;

  Vec3 localPosition_{0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  mutable Mat4 worldMatrix_{1};
  mutable bool worldDirty_ = true;
  int moveWatchers_ = 0;
  bool listedMoved_ = false;  // in the world's list of moved objects
  size_t worldSlot_ = 0;

  Object* parent_ = nullptr;
  std::vector<Object*> children_;  // owned; deleted by World
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
