#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

// Scenery that brings the island to life: each time it is enabled it plays one of its one or
// two clips, picked at random. Its clips take the places of "Anim_1" and "Anim_2" in the shared
// animal controller, for this animal only.
class Animal : public engine::Component {
 public:
  static const uint32_t kAnim1;
  static const uint32_t kAnim2;

  virtual void StartAction();

  void OnCreate() override;
  void OnEnable() override;

  // The animal's own animator unless the scene names another.
  engine::Handle<engine::Animator> animator;
  std::vector<std::string> clips;

  BOOST_DESCRIBE_CLASS(Animal, (engine::Component), (animator, clips), (), ())

 protected:
  // Puts clips[i] where the controller's state plays its own clip; false when either is missing.
  bool OverrideState(const char* state, size_t i);
  // The override step of the creation; false is a set-up error of the scene object.
  virtual bool BuildOverrides();
};

// An animal that idles until the player comes within 3 m, then starts moving ("StartMove",
// which leads on to "Move" by itself) and keeps at it until it is enabled again.
class TriggerableAnimal : public Animal {
 public:
  static const uint32_t kIdle;
  static const uint32_t kStartMove;

  void StartAction() override;
  void CheckDis();
  bool IsTriggered() const { return isTriggered; }

  void OnUpdate(float dt) override;

  float triggerDisSqr = 9;
  // Heard as it starts moving (a bird's wings); none when empty.
  std::string startMoveSound;

  BOOST_DESCRIBE_CLASS(TriggerableAnimal, (Animal), (triggerDisSqr, startMoveSound), (), ())

 protected:
  bool BuildOverrides() override;

 private:
  bool isTriggered = false;
};
