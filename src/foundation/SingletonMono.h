#pragma once
#include <string>

#include "engine/Context.h"
#include "engine/scene/World.h"

// A scene component with one live instance: the first active one in the loaded scenes, or a new
// object named "(singleton) " plus the type's full name that survives scene changes.
// T declares `static constexpr const char* kFullTypeName`.
template <class T>
class SingletonMono : public engine::Component {
 public:
  static T* Instance() {
    engine::Context& context = engine::Context::Current();
    Slot& slot = context.Single<Slot>();
    if (T* live = slot.instance.Get(); live && !live->GetObject().IsDestroying()) return live;
    engine::World& world = context.GetWorld();
    slot.instance = world.FindFirst<T>();
    if (!slot.instance) {
      engine::Object& object = world.Create(std::string("(singleton) ") + T::kFullTypeName);
      world.DontDestroyOnLoad(object);
      T& created = object.Add<T>();
      slot.instance = &created;
    }
    return slot.instance.Get();
  }
  // Whether no live instance is stored; neither looks up nor creates one.
  static bool IsNull() {
    if (!engine::Context::HasCurrent() || !engine::Context::Current().HasSingle<Slot>()) return true;
    return !engine::Context::Current().Single<Slot>().instance;
  }
  static bool IsNotNull() { return !IsNull(); }
  // Destroys the live instance's object; the next access looks up or makes another. The game
  // does not use it.
  static void DestroyImmediate() {
    if (IsNull()) return;
    if (T* live = engine::Context::Current().Single<Slot>().instance.Get()) live->GetObject().Destroy();
  }

 private:
  struct Slot {
    engine::Handle<T> instance;
  };
};
