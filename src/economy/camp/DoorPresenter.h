#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Collider;
class Object;
}  // namespace engine

// A closed camp's door. Closed, its blocking collider stands 6 m above where it was placed (in
// the door's upright frame) and bars the way; open, the collider is back and switched off. Open and close act
// only on a change.
class DoorPresenter : public engine::Component {
 public:
  static constexpr const char* OPEN_ID = "Open";
  static constexpr const char* CLOSE_ID = "Close";
  static constexpr float CLOSED_RAISE = 6;

  void OpenDoor();
  void CloseDoor(bool playAudio);
  bool IsOpen() const { return isOpen_; }

  void OnCreate() override;

  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::Collider> doorCollider;
  engine::Handle<engine::Object> lookTarget;

  BOOST_DESCRIBE_CLASS(DoorPresenter, (engine::Component), (animator, doorCollider, lookTarget), (), ())

 protected:
  engine::Vec3 doorColliderOpenPos{0};
  engine::Vec3 doorColliderClosePos{0};

 private:
  bool isOpen_ = true;
};

// The door of the northern camp, with a stamp lit for each of its levels cleared.
class StoneDoorPresenter : public DoorPresenter {
 public:
  static constexpr const char* CAMP_ID = "Camp_1_3";

  void Refresh();

  void OnStart() override;
  void OnDestroy() override;

  engine::Handle<engine::Object> stamp1Obj;
  engine::Handle<engine::Object> stamp2Obj;
  engine::Handle<engine::Object> stamp3Obj;

  BOOST_DESCRIBE_CLASS(StoneDoorPresenter, (DoorPresenter), (stamp1Obj, stamp2Obj, stamp3Obj), (), ())
};
