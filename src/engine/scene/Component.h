#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <type_traits>

#include "engine/core/Handle.h"

namespace engine {

class Object;
class Context;
struct AnimationEvent;

// Behaviour attached to a scene object. The object owns it; others hold a Handle.
// Callbacks run on the main thread, in the order the frame function gives.
class Component : public Tracked {
 public:
  ~Component() override;

  Object& GetObject() const { return *object_; }
  // Removes the component at the end of the frame.
  void Destroy();
  Context& Ctx() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  // Destroy() was called on it or its object; it is deleted at the end of the frame.
  bool IsDestroying() const { return destroying_; }

  // Runs inside Object::Add once the object is active (or when it first becomes active);
  // while a template is being built, after all of its fields are filled.
  virtual void OnCreate() {}
  // Each time the component becomes active and enabled.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before the component's first update, and only when it is active.
  virtual void OnStart() {}
  virtual void OnUpdate(float /*dt*/) {}
  virtual void OnFixedUpdate(float /*dt*/) {}
  virtual void OnLateUpdate(float /*dt*/) {}
  virtual void OnTriggerEnter(Object& /*other*/) {}
  virtual void OnTriggerExit(Object& /*other*/) {}
  // Going to the background (true) and back (false).
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  // Clip events from an animator on this object.
  virtual void OnAnimationEvent(const AnimationEvent& /*event*/) {}
  // Right before the component is deleted.
  virtual void OnDestroy() {}

  // The frame's calls a class may have its own version of; the world's walks pass by the others.
  enum FrameCall : uint8_t { kOwnUpdate = 1, kOwnFixedUpdate = 2, kOwnLateUpdate = 4 };

 private:
  friend class Object;
  friend class World;
  Object* object_ = nullptr;
  uint8_t ownFrameCalls_ = kOwnUpdate | kOwnFixedUpdate | kOwnLateUpdate;  // set by Object::Add
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable has run without a matching OnDisable
  bool destroying_ = false;
  size_t worldSlot_ = 0;

  // Described, with no fields, so components can describe theirs with (Component) as base.
  BOOST_DESCRIBE_CLASS(Component, (), (), (), ())
};

// Whether T takes a frame call as Component has it: then the name found in T is Component's own
// member. An override in T or in a class between, public or not, or another member of that name,
// makes it T's own; one out of reach here fails the check, so it is called, as it must be.
template <class T>
inline constexpr bool kInheritsOnUpdate = requires {
  requires std::is_same_v<decltype(&T::OnUpdate), void (Component::*)(float)>;
};
template <class T>
inline constexpr bool kInheritsOnFixedUpdate = requires {
  requires std::is_same_v<decltype(&T::OnFixedUpdate), void (Component::*)(float)>;
};
template <class T>
inline constexpr bool kInheritsOnLateUpdate = requires {
  requires std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)(float)>;
};

}  // namespace engine
