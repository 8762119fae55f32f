#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// The camera rig: the root chases its target across the ground while the main camera sits at a
// fixed offset behind and above it, pitched down.
class CameraPresenter : public engine::Component {
 public:
  engine::Object* MainCamera() const;
  engine::Object* UICamera() const;
  bool IsFollowingPlayer() const { return isFollowingPlayer_; }
  void ChangeFollowTarget(engine::Object* target);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnDestroy() override;

 private:
  float followRate = 1;
  engine::Vec3 oriRotate{45, 0, 0};
  float followSpeed = 10;

  bool isFollowingPlayer_ = true;
  engine::Handle<engine::Object> followTarget_;
  engine::Vec3 relativelyPosition_{0};
  bool needFollow_ = true;

  BOOST_DESCRIBE_CLASS(CameraPresenter, (engine::Component), (), (), (followRate, oriRotate, followSpeed))
};
