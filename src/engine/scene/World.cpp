#include "engine/scene/World.h"

#include <algorithm>
#include <exception>
#include <type_traits>

#include "engine/Context.h"
#include "engine/time/Scheduler.h"

namespace engine {

World::World(Context& context) : context_(context), layerNames_(32) {
  layerNames_[0] = "Default";
  layerNames_[1] = "TransparentFX";
  layerNames_[2] = "IgnoreRaycast";
  layerNames_[4] = "Water";
  layerNames_[5] = "UI";
  persistent_ = &CreateScene("DontDestroyOnLoad");
  active_ = &CreateScene("Untitled");
}

World::~World() {
  // Delete children before parents, without callbacks into a half-torn world.
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) (*it)->components_.clear();
  objects_.clear();
}

Object& World::Create(std::string name, Scene* scene) {
  if (!scene) scene = active_;
  auto owned = std::make_unique<Object>(*this, scene, std::move(name));
  Object& object = *owned;
  object.worldSlot_ = objects_.size();
  objects_.push_back(std::move(owned));
  scene->roots_.push_back(&object);
  return object;
}

Scene& World::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name)));
  return *scenes_.back();
}

Scene* World::FindScene(std::string_view name) const {
  for (auto& scene : scenes_)
    if (scene->Name() == name && !scene->unloading_) return scene.get();
  return nullptr;
}

std::vector<Scene*> World::Scenes() const {
  std::vector<Scene*> all;
  for (auto& scene : scenes_)
    if (!scene->unloading_) all.push_back(scene.get());
  return all;
}

void World::DontDestroyOnLoad(Object& object) {
  Object& root = object.Root();
  Scene* from = root.GetScene();
  if (from == persistent_) return;
  auto& roots = from->roots_;
  roots.erase(std::remove(roots.begin(), roots.end(), &root), roots.end());
  root.scene_ = persistent_;
  persistent_->roots_.push_back(&root);
}

void World::UnloadScene(Scene& scene) {
  if (&scene == persistent_ || scene.unloading_) return;
  scene.unloading_ = true;
  for (Object* root : std::vector<Object*>(scene.roots_)) root->Destroy();
  if (active_ == &scene) {
    active_ = persistent_;
    for (auto& s : scenes_)
      if (s.get() != persistent_ && !s->unloading_) active_ = s.get();
  }
}

void World::ForgetUnloadedScenes() {
  std::erase_if(scenes_, [](const auto& s) { return s->unloading_ && s->roots_.empty(); });
}

void World::SetLayerName(int layer, std::string name) {
  if (layer >= 0 && layer < 32) layerNames_[static_cast<size_t>(layer)] = std::move(name);
}

int World::LayerIndex(std::string_view name) const {
  for (size_t i = 0; i < layerNames_.size(); ++i)
    if (!name.empty() && layerNames_[i] == name) return static_cast<int>(i);
  return -1;
}

const std::string& World::LayerName(int layer) const {
  static const std::string none;
  return layer >= 0 && layer < 32 ? layerNames_[static_cast<size_t>(layer)] : none;
}

Object* World::FindByPath(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (auto& scene : scenes_)
    for (Object* root : scene->roots_)
      if (!root->destroying_ && root->Name() == rootName)
        return slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
  return nullptr;
}

namespace {

// The slots of the components whose class has its own version of each frame call, in creation
// order, kept beside the world's list for the run: caught up with the new slots before each
// walk, made anew when the list is closed up.
struct FrameCallSlots {
  std::vector<size_t> update, fixed, late;
  size_t seen = 0;
  size_t emptySlots = 0;  // of the world's list, left by deleted components
};

}  // namespace

void World::Register(Component& component) {
  component.worldSlot_ = components_.size();
  components_.push_back(&component);
}

void World::Unregister(Component& component) {
  if (component.worldSlot_ < components_.size() && components_[component.worldSlot_] == &component) {
    components_[component.worldSlot_] = nullptr;
    ++context_.Single<FrameCallSlots>().emptySlots;
  }
  std::replace(pendingStart_.begin(), pendingStart_.end(), &component, static_cast<Component*>(nullptr));
  std::replace(pendingCreation_.begin(), pendingCreation_.end(), &component,
               static_cast<Component*>(nullptr));
}

void World::RunCreation(Component& c) {
  if (c.created_ || c.destroying_) return;
  if (creationHolds_ > 0) {
    if (std::find(pendingCreation_.begin(), pendingCreation_.end(), &c) == pendingCreation_.end())
      pendingCreation_.push_back(&c);
    return;
  }
  c.created_ = true;
  c.OnCreate();
  if (!c.destroying_ && c.enabled_ && c.object_->ActiveInHierarchy()) c.object_->NotifyEnabled(c, true);
}

namespace {
// Exceptions under way when the outermost hold was taken: one more when it is released means a
// build is being left by a bad content file, and its half-built tree is not brought to life.
thread_local int exceptionsAtFirstHold = 0;
}  // namespace

World::CreationHold::CreationHold(World& world) : world_(world) {
  if (world_.creationHolds_++ == 0) exceptionsAtFirstHold = std::uncaught_exceptions();
}

World::CreationHold::~CreationHold() {
  if (--world_.creationHolds_ > 0) return;
  if (std::uncaught_exceptions() > exceptionsAtFirstHold)
    world_.pendingCreation_.clear();
  else
    world_.RunPendingCreations();
}

void World::RunPendingCreations() {
  // Creation may add components; they join the same list.
  for (size_t i = 0; i < pendingCreation_.size(); ++i) {
    Component* c = pendingCreation_[i];
    if (c && c->object_->ActiveInHierarchy()) RunCreation(*c);
  }
  pendingCreation_.clear();
}

namespace {

struct UpdateCall {
  float dt;
  static constexpr uint8_t kOwn = Component::kOwnUpdate;
  static std::vector<size_t>& Slots(FrameCallSlots& s) { return s.update; }
  void operator()(Component& c) const { c.OnUpdate(dt); }
};
struct FixedUpdateCall {
  float dt;
  static constexpr uint8_t kOwn = Component::kOwnFixedUpdate;
  static std::vector<size_t>& Slots(FrameCallSlots& s) { return s.fixed; }
  void operator()(Component& c) const { c.OnFixedUpdate(dt); }
};
struct LateUpdateCall {
  float dt;
  static constexpr uint8_t kOwn = Component::kOwnLateUpdate;
  static std::vector<size_t>& Slots(FrameCallSlots& s) { return s.late; }
  void operator()(Component& c) const { c.OnLateUpdate(dt); }
};

}  // namespace

template <class F>
void World::ForEachLive(F&& f) {
  FrameCallSlots& slots = context_.Single<FrameCallSlots>();
  for (; slots.seen < components_.size(); ++slots.seen)
    if (Component* c = components_[slots.seen]) {
      if (c->ownFrameCalls_ & UpdateCall::kOwn) slots.update.push_back(slots.seen);
      if (c->ownFrameCalls_ & FixedUpdateCall::kOwn) slots.fixed.push_back(slots.seen);
      if (c->ownFrameCalls_ & LateUpdateCall::kOwn) slots.late.push_back(slots.seen);
    }
  // Components made during the walk wait for the next one, as they always have.
  std::vector<size_t>& walk = std::remove_cvref_t<F>::Slots(slots);
  const size_t count = walk.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[walk[i]];
    // IsActiveAndEnabled() spelled out, inline, for this runs every frame for each component of
    // the walk; a started component has been created.
    if (c && c->started_ && c->enabled_ && !c->destroying_ && c->object_->ActiveInHierarchy()) f(*c);
  }
}

void World::RunStarts() {
  // In creation order, as when every component waited here from its creation on.
  std::erase(pendingStart_, nullptr);
  std::stable_sort(pendingStart_.begin(), pendingStart_.end(),
                   [](const Component* a, const Component* b) { return a->worldSlot_ < b->worldSlot_; });
  // A start may create components that also need a start this frame.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c || c->started_ || !c->IsActiveAndEnabled()) continue;
    c->started_ = true;
    c->OnStart();
  }
  // What is not active and enabled now comes back when it is.
  pendingStart_.clear();
}

void World::Update(float dt) {
  ForEachLive(UpdateCall{dt});
}

void World::FixedUpdate(float dt) {
  ForEachLive(FixedUpdateCall{dt});
}

void World::LateUpdate(float dt) {
  ForEachLive(LateUpdateCall{dt});
  // The frame's last walk closes up the slots of deleted components, in creation order, once
  // they are half the list: left open, every walk passed more of them the longer the game ran.
  const size_t empty = context_.Single<FrameCallSlots>().emptySlots;
  if (empty < 256 || empty * 2 < components_.size()) return;
  size_t kept = 0;
  for (Component* c : components_)
    if (c) {
      c->worldSlot_ = kept;
      components_[kept++] = c;
    }
  components_.resize(kept);
  context_.Single<FrameCallSlots>() = {};
}

// Pause, focus and quit reach every component, inactive ones included, as on a phone.
void World::BroadcastPause(bool paused) {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i)
    if (Component* c = components_[i]; c && c->created_ && !c->destroying_) c->OnPause(paused);
}

void World::BroadcastFocus(bool focused) {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i)
    if (Component* c = components_[i]; c && c->created_ && !c->destroying_) c->OnFocus(focused);
}

void World::BroadcastQuit() {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i)
    if (Component* c = components_[i]; c && c->created_ && !c->destroying_) c->OnQuit();
}

void World::QueueDestroy(Object& object) {
  object.destroying_ = true;
  for (auto& c : object.components_) c->destroying_ = true;
  destroyQueue_.push_back(&object);
  for (Object* child : object.children_)
    if (!child->destroying_) QueueDestroy(*child);
}

void World::QueueDestroy(Component& component) {
  component.destroying_ = true;
  componentDestroyQueue_.push_back(&component);
}

std::vector<Object*> World::TakeMoved() {
  std::vector<Object*> moved;
  moved.swap(moved_);
  for (Object* object : moved) object->listedMoved_ = false;
  return moved;
}

void World::DeleteObject(Object& object) {
  if (object.listedMoved_) std::erase(moved_, &object);
  Object* parent = object.parent_;
  if (parent) {
    auto& siblings = parent->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
  } else {
    auto& roots = object.scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
  }
  for (Object* child : object.children_) child->parent_ = nullptr;
  object.children_.clear();
  object.parent_ = nullptr;
  for (auto& c : object.components_) Unregister(*c);
  object.components_.clear();
  const size_t slot = object.worldSlot_;
  if (slot != objects_.size() - 1) {
    std::swap(objects_[slot], objects_.back());
    objects_[slot]->worldSlot_ = slot;
  }
  objects_.pop_back();
}

void World::FlushDestroyed() {
  auto NotifyDestroyed = [](Component& c) {
    if (!c.created_) return;
    if (c.enableNotified_) c.OnDisable();
    c.OnDestroy();
  };
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // No coroutine frame may outlive what it is bound to.
    context_.GetScheduler().EndTasksOfDestroyed();
    std::vector<Component*> components;
    components.swap(componentDestroyQueue_);
    for (Component* c : components) {
      Object& owner = *c->object_;
      if (owner.destroying_) continue;  // goes with its object
      NotifyDestroyed(*c);
      Unregister(*c);
      std::erase_if(owner.components_, [c](const auto& owned) { return owned.get() == c; });
    }
    std::vector<Object*> objects;
    objects.swap(destroyQueue_);
    for (Object* o : objects)
      for (auto& c : o->components_) NotifyDestroyed(*c);
    // Children were queued after their parents; delete the deepest first.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) DeleteObject(**it);
  }
  ForgetUnloadedScenes();
}

}  // namespace engine
