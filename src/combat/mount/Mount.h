#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

// A rideable animal: its seat, its gait and its hoof beats.
class Mount : public engine::Component {
 public:
  std::string ID;
  // The seat; the rider's body hangs here.
  engine::Handle<engine::Object> PlayerPoint;

  // Marks the mount ridden for good, makes it the one ridden last and carries the player.
  void BeRide();
  void Run();
  void Idle();
  void SetMoveAnimSpeed(float speed);
  bool IsPlayerRiding() const { return isPlayerRiding_; }
  bool IsRun() const { return isRun_; }

  void OnCreate() override;
  void OnUpdate(float dt) override;
  // Dismounting destroys the mount, and its gallop ends with it.
  void OnDestroy() override;

 private:
  void StopGallop();
  void Play(const char* state);
  void RefreshFootstep();

  engine::Handle<engine::Object> foot1;
  engine::Handle<engine::Object> foot2;
  engine::Handle<engine::Animator> animator_;
  bool isPlayerRiding_ = false;
  bool isRun_ = false;
  bool foot1OnGround_ = false;
  bool foot2OnGround_ = false;

  BOOST_DESCRIBE_CLASS(Mount, (engine::Component), (ID, PlayerPoint), (), (foot1, foot2))
};
