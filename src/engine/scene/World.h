#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine {

class Context;

// Owns every scene object and runs the component callbacks of one frame phase at a time.
// Callbacks may create or destroy anything while a phase walks its list: new components
// join at the next phase, destroyed ones are skipped and deleted at the end of the frame.
class World {
 public:
  explicit World(Context& context);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Context& Ctx() const { return context_; }

  // A new root object in `scene`, or in the active scene when none is given.
  Object& Create(std::string name, Scene* scene = nullptr);

  Scene& CreateScene(std::string name);
  Scene* FindScene(std::string_view name) const;
  Scene& ActiveScene() const { return *active_; }
  void SetActiveScene(Scene& scene) { active_ = &scene; }
  // Objects here survive scene unloads.
  Scene& PersistentScene() const { return *persistent_; }
  void DontDestroyOnLoad(Object& object);
  // Destroys the scene's objects at the end of the frame and then forgets the scene.
  void UnloadScene(Scene& scene);
  std::vector<Scene*> Scenes() const;

  // Layer names for content files; unnamed layers are only reachable by number.
  void SetLayerName(int layer, std::string name);
  int LayerIndex(std::string_view name) const;
  const std::string& LayerName(int layer) const;

  // A root by name, then a "/"-separated path below it; inactive objects included.
  Object* FindByPath(std::string_view path) const;

  // The first active, enabled component of type T, in creation order.
  template <class T>
  T* FindFirst() const {
    for (Component* c : components_)
      if (c && c->IsActiveAndEnabled())
        if (auto* typed = dynamic_cast<T*>(c)) return typed;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> found;
    for (Component* c : components_)
      if (c && !c->destroying_ && (includeInactive || c->IsActiveAndEnabled()))
        if (auto* typed = dynamic_cast<T*>(c)) found.push_back(typed);
    return found;
  }

  // Frame phases; the frame function calls them in order.
  void RunStarts();
  void Update(float dt);
  void FixedUpdate(float dt);
  void LateUpdate(float dt);
  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);
  void BroadcastQuit();
  void FlushDestroyed();
  // The watched objects (see Object::WatchMoves) that moved or changed layer since the last call.
  std::vector<Object*> TakeMoved();

  size_t ObjectCount() const { return objects_.size(); }

  // While held, new components wait with their creation step; releasing runs it for
  // every waiting component on an active object, in the order they were added.
  class CreationHold {
   public:
    explicit CreationHold(World& world);
    ~CreationHold();
    CreationHold(const CreationHold&) = delete;
    CreationHold& operator=(const CreationHold&) = delete;

   private:
    World& world_;
  };

 private:
  friend class Object;
  void Register(Component& component);
  void Unregister(Component& component);
  void QueueDestroy(Object& object);
  void QueueDestroy(Component& component);
  void RunCreation(Component& component);
  void RunPendingCreations();
  void DeleteObject(Object& object);
  void ForgetUnloadedScenes();
  template <class F>
  void ForEachLive(F&& f);

  Context& context_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Component*> components_;  // creation order; null where deleted
  std::vector<Component*> pendingStart_;
  std::vector<Object*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<Component*> pendingCreation_;
  std::vector<Object*> moved_;
  int creationHolds_ = 0;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<std::string> layerNames_;
  Scene* persistent_ = nullptr;
  Scene* active_ = nullptr;
};

}  // namespace engine
