#pragma once
#include <functional>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Collider;
class Object;
class ParticleSystem;
}  // namespace engine

// An open camp's treasure box: locked (lock shown, no contact) while the guards live; once
// unlocked, the player opens it by walking into it, and its owner pays the loot.
class Box : public engine::Component {
 public:
  static constexpr const char* OPEN = "Open";
  static constexpr const char* CLOSE = "Close";

  void Lock();
  void UnLock();
  void Open();
  bool IsLocked() const { return isLocked_; }
  bool IsOpened() const { return isOpened_; }

  void OnTriggerEnter(engine::Object& other) override;

  // The one handler, set by the camp; it runs before the lid moves.
  std::function<void()> OnOpened;

  engine::Handle<engine::Collider> trigger;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::Object> lockObj;
  engine::Handle<engine::ParticleSystem> particle;

  BOOST_DESCRIBE_CLASS(Box, (engine::Component), (trigger, animator, lockObj, particle), (), ())

 private:
  void ShowClosed();

  bool isLocked_ = false;
  bool isOpened_ = false;
};
