#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"
#include "foundation/ITimeControllable.h"

// The camera rig: the root chases its target across the ground while the main camera sits at a
// fixed offset behind and above it, pitched down. It also streams the ground, changes views
// (camp, tower, relic), runs the slow-motion close-up and the scripted moves quests ask for.
class CameraPresenter : public engine::Component, public ITimeControllable {
 public:
  using FinishHandler = std::function<void()>;

  engine::Object* MainCamera() const;
  engine::Object* UICamera() const;
  bool IsFollowingPlayer() const { return isFollowingPlayer_; }
  engine::Object* FollowTarget() const;
  engine::Vec3 RelativelyPosition() const { return relativelyPosition_; }
  float FollowRate() const { return followRate; }
  bool NeedFollow() const { return needFollow_; }
  bool IsCampFlowPos() const { return isCampFlowPos_; }
  bool IsTowerFlowPos() const { return isTowerFlowPos_; }

  void ChangeFollowTarget(engine::Object* target);
  void ResetFollowToPlayer();
  void ChangeFollowSpeed(float speed) { followSpeed = speed; }
  // Camp and arena view, or back to the normal one.
  void ChangeFlowPos(bool inCamp);
  void ChangeToTowerFlowPos(bool towerView);
  void ChangeToRelicView(engine::Object* target);
  void HideAlly(bool hide);
  void HideUI(bool hide);
  // Closes in on `target` over `duration` real seconds and slows the game until ResetCamera.
  void CloseUp(engine::Object* target, float duration, std::function<void()> call = {});
  // Back to the normal view of the player.
  void ResetCamera();
  // "camera_move_1", "camera_move_2" and "specific_position_2"; other ids finish at once.
  void CameraMoveFragment(std::string_view moveFragmentID, FinishHandler finishHandler);
  void CameraMoveExplore1(FinishHandler finishHandler);
  void CameraMoveExplore2(FinishHandler finishHandler);
  void CameraMoveExplore3(FinishHandler finishHandler);
  // Flies over the two fog patches a finished tower reveals, then returns to the player.
  void FogCloseUp();

  bool IsValid() override { return true; }
  float GetTimeScale() override { return 0.3f; }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnDestroy() override;

 private:
  // Tweens the view offset and the main camera's pitch to a view over 0.5 s.
  void EaseToView(engine::Vec3 offset, engine::Vec3 rotation);
  // Ends the running view change or scripted move; an interrupted move still finishes.
  void KillCampSeq();
  // Stops following and holds the handler; the move's steps go in the sequence returned.
  engine::TweenSequence BeginScriptedMove(FinishHandler finishHandler);
  // Where the player stands now (the rig's own place without a player).
  engine::Vec3 PlayerStandPoint() const;
  // The last steps of every scripted move.
  void EndScriptedMove(engine::TweenSequence sequence);
  void SetUICameraActive(bool active);
  // Pulls the main camera's horizon in for a close view along the ground, or restores it.
  void NearHorizon(bool near);

  float followRate = 1;
  engine::Vec3 oriRotate{45, 0, 0};
  float followSpeed = 10;

  bool isFollowingPlayer_ = true;
  engine::Handle<engine::Object> followTarget_;
  engine::Vec3 relativelyPosition_{0};
  engine::TweenSequence campSeq_;
  bool isCampFlowPos_ = false;
  bool isTowerFlowPos_ = false;
  engine::TweenSequence fogSeq_;
  bool needFollow_ = true;
  engine::TweenSequence closeUpSeq_;
  // The finish handler of the scripted move in campSeq_, until it has run.
  bool scriptedMove_ = false;
  FinishHandler moveFinish_;
  struct Horizon {
    float farClip, hazeStart, hazeEnd;
  };
  // The main camera's own horizon while a close view has pulled it in.
  std::optional<Horizon> nearHorizon_;

  BOOST_DESCRIBE_CLASS(CameraPresenter, (engine::Component), (), (), (followRate, oriRotate, followSpeed))
};
