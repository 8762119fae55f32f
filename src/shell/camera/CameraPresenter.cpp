/*
 * Moves the camera rig: the rig object glides after a follow target, and the main camera sits on
 * it at relativelyPosition_ scaled by followRate. View changes ease that offset and the camera's
 * rotation in campSeq_. Scripted moves use the same slot but steer the rig object itself, and they
 * owe their caller a finish handler. KillCampSeq comes before a new view or move: it stops the old
 * sequence and settles what a cut move left open. ResetCamera leads back to the normal view with
 * the UI shown and the player followed.
 */
#include "shell/camera/CameraPresenter.h"
#include "combat/player/CurrentPlayer.h"

#include <algorithm>
#include <cmath>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Ease.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/Tween.h"
#include "engine/ui/UiSystem.h"
#include "foundation/TimeManager.h"
#include "shell/GameCenter.h"
#include "shell/camera/CameraHelper.h"
#include "world/fog/FogManager.h"
#include "world/terrain/GroundCellManager.h"

BRISKTOR_COMPONENT(CameraPresenter);

namespace {

constexpr float kViewSeconds = 0.5f;
constexpr engine::Vec3 kTowerRotation{60, 0, 0};
constexpr engine::Vec3 kRelicRotation{25, 0, 0};
// The close view at a dig looks out along the ground, over half the island: beyond this it
// fades into the horizon and is left undrawn, so the picture costs what a normal view does.
constexpr float kCloseViewHazeStart = 20;
// Serves as far clip and as end of the haze, so things have faded out completely where drawing
// stops.
constexpr float kCloseViewReach = 55;
// Where the exploration quests look: their judge positions.
constexpr engine::Vec3 kSpecificPosition1{-30, 11.4f, 138.3f};
constexpr engine::Vec3 kSpecificPosition2{28.6f, 8, 117.2f};

engine::Object* PlayerObject() {
  PlayerPresenter* player = CurrentPlayer();
  return player ? &player->GetObject() : nullptr;
}

// Clears a patch of fog for the fly-over to reveal.
void ShowTempFog(engine::Vec3 pos, float width, float height) {
  // Uses Existing() so that a camera effect never creates the game root.
  if (GameCenter* root = GameCenter::Existing()) root->GetFogManager().ShowTempFog(pos, width, height, 0.5f);
}

TimeManager* Time() {
  return GameCenter::IsNotNull() ? &GameCenter::Instance()->GetTimeManager() : nullptr;
}

}  // namespace

engine::Object* CameraPresenter::MainCamera() const {
  // The cameras are found by position, not by name: the main camera is the rig's first child and
  // the UI camera the first child of that. Reordering them in the scene changes what these methods
  // return.
  const auto& children = GetObject().Children();
  return children.empty() ? nullptr : children.front();
}

engine::Object* CameraPresenter::UICamera() const {
  engine::Object* main = MainCamera();
  return main && !main->Children().empty() ? main->Children().front() : nullptr;
}

engine::Object* CameraPresenter::FollowTarget() const {
  return followTarget_.Get();
}

void CameraPresenter::OnCreate() {
  relativelyPosition_ = CameraHelper::RelativelyPositionNormal;
  CameraHelper::Init(this);
  // Price boards and box buttons are seen, and so tapped, through the main camera.
  Ctx().GetUi().SetWorldCamera([self = engine::Handle<CameraPresenter>(this)] {
    const engine::Object* main = self ? self->MainCamera() : nullptr;
    const engine::Camera* camera = main ? main->Get<engine::Camera>() : nullptr;
    return camera ? camera->ViewProjection(camera->ScreenAspect()) : engine::Mat4(1);
  });
}

void CameraPresenter::OnStart() {
  followTarget_ = PlayerObject();
  if (engine::Object* main = MainCamera()) main->SetLocalRotation(engine::Euler(oriRotate));
  // Jumps to the target so that the first frames do not glide in from where the scene placed the
  // rig.
  if (followTarget_) GetObject().SetPosition(followTarget_->Position());
}

void CameraPresenter::ChangeFollowTarget(engine::Object* target) {
  // The null test matters while there is no player: null would equal the missing player and count
  // as following.
  isFollowingPlayer_ = target && target == PlayerObject();
  followTarget_ = target;
}

void CameraPresenter::ResetFollowToPlayer() {
  ChangeFollowTarget(PlayerObject());
}

void CameraPresenter::OnUpdate(float dt) {
  if (GameCenter* root = GameCenter::Existing()) root->GetGroundCellManager().Update();
  // Applied even when following is off, because scripted moves zoom through followRate. A rate of
  // 0.5 halves the camera's distance from the rig.
  if (engine::Object* main = MainCamera()) main->SetLocalPosition(followRate * relativelyPosition_);
  if (!needFollow_ || !followTarget_) return;
  const engine::Vec3 p = GetObject().Position();
  const engine::Vec3 q = followTarget_->Position();
  // Closes a share of the remaining gap each frame: at speed 10 a frame of 0.02 covers 20 percent.
  // The clamp keeps a long frame from overshooting; 0.2 would give 2 and is held at 1, which lands
  // on the target.
  GetObject().SetPosition(p + (q - p) * std::clamp(dt * followSpeed, 0.f, 1.f));
}

void CameraPresenter::OnDestroy() {
  // Comes before the early return, since the time controller belongs to this rig whether or not it
  // is still the registered one.
  if (TimeManager* time = Time()) time->RemoveTimeController(this);
  // A rig of the next scene may already have taken over.
  if (CameraHelper::Presenter() != this) return;
  CameraHelper::Init(nullptr);
  Ctx().GetUi().SetWorldCamera(nullptr);
}

void CameraPresenter::KillCampSeq() {
  campSeq_.Kill();
  if (!scriptedMove_) return;
  // A move cut short by a view change or a reset must not leave the camera frozen or its
  // quest waiting.
  scriptedMove_ = false;
  needFollow_ = true;
  SetUICameraActive(true);
  // Moved to a local before the call because the handler may start another move, which stores its
  // own handler in moveFinish_.
  if (FinishHandler finish = std::move(moveFinish_)) finish();
}

void CameraPresenter::EaseToView(engine::Vec3 offset, engine::Vec3 rotation) {
  // The old sequence has to go first, or two of them would write relativelyPosition_ at once.
  KillCampSeq();
  engine::TweenSequence sequence = engine::Sequence().BoundTo(*this);
  sequence.Append(engine::To([this] { return relativelyPosition_; },
                             [this](engine::Vec3 v) { relativelyPosition_ = v; }, offset, kViewSeconds)
                      .SetEase(engine::Ease::OutQuad));
  if (engine::Object* main = MainCamera())
    sequence.Join(engine::LocalRotateTo(*main, rotation, kViewSeconds).SetEase(engine::Ease::OutQuad));
  // Ends on the exact constant. ChangeToTowerFlowPos and ChangeToRelicView compare the offset with
  // ==, and a rounding remainder from the easing would make them miss.
  sequence.AppendCallback([this, offset] { relativelyPosition_ = offset; });
  campSeq_ = sequence;
}

void CameraPresenter::ChangeFlowPos(bool inCamp) {
  // Leaving a tower fight goes through here: the tower view always gives way.
  if (!isTowerFlowPos_ && isCampFlowPos_ == inCamp) return;
  isTowerFlowPos_ = false;
  isCampFlowPos_ = inCamp;
  EaseToView(inCamp ? CameraHelper::RelativelyPositionCamp : CameraHelper::RelativelyPositionNormal,
             oriRotate);
}

void CameraPresenter::ChangeToTowerFlowPos(bool towerView) {
  // Passing false does nothing; the tower view is left through ChangeFlowPos or ResetCamera.
  if (!towerView || isTowerFlowPos_) return;
  isTowerFlowPos_ = true;
  isCampFlowPos_ = false;
  if (relativelyPosition_ == CameraHelper::RelativelyPositionTower) return;
  EaseToView(CameraHelper::RelativelyPositionTower, kTowerRotation);
}

void CameraPresenter::ChangeToRelicView(engine::Object* target) {
  HideAlly(true);
  NearHorizon(true);
  SetUICameraActive(false);
  ChangeFollowTarget(target);
  // Needed besides the call inside EaseToView, because the return below would skip that one while
  // an old sequence still runs.
  KillCampSeq();
  if (relativelyPosition_ == CameraHelper::RelativelyPositionRelic) return;
  EaseToView(CameraHelper::RelativelyPositionRelic, kRelicRotation);
  // The close view looks along the way the target faces; the reset turns the rig back.
  if (target) {
    const engine::Vec3 ahead = target->Forward();
    // The angle is measured from +z towards +x: a target facing +z gives 0 and one facing +x gives
    // 90.
    const float yaw = glm::degrees(std::atan2(ahead.x, ahead.z));
    // Added at time 0 of the sequence EaseToView has just stored, so the turn runs beside the
    // easing and ends with it when campSeq_ is killed.
    campSeq_.Insert(
        0, engine::LocalRotateTo(GetObject(), {0, yaw, 0}, kViewSeconds).SetEase(engine::Ease::OutQuad));
  }
}

void CameraPresenter::HideAlly(bool hide) {
  engine::Object* main = MainCamera();
  engine::Camera* camera = main ? main->Get<engine::Camera>() : nullptr;
  if (!camera) return;
  const int layer = GetObject().GetWorld().LayerIndex("AllyCreature");
  if (layer < 0) return;
  const uint32_t bit = 1u << (layer & 31);
  // Flips one layer's bit and leaves the rest of the mask alone. With the indices from
  // RegisterLayers this is bit 11; worker allies have their own layer and stay visible.
  camera->cullingMask = hide ? camera->cullingMask & ~bit : camera->cullingMask | bit;
}

void CameraPresenter::NearHorizon(bool near) {
  engine::Object* main = MainCamera();
  engine::Camera* camera = main ? main->Get<engine::Camera>() : nullptr;
  // Does nothing when the wanted state already holds. A second call with true would otherwise save
  // the shortened values as the ones to restore.
  if (!camera || near == nearHorizon_.has_value()) return;
  if (near) {
    nearHorizon_ = Horizon{camera->farClip, camera->hazeStart, camera->hazeEnd};
    camera->farClip = kCloseViewReach;
    camera->hazeStart = kCloseViewHazeStart;
    camera->hazeEnd = kCloseViewReach;
    return;
  }
  camera->farClip = nearHorizon_->farClip;
  camera->hazeStart = nearHorizon_->hazeStart;
  camera->hazeEnd = nearHorizon_->hazeEnd;
  nearHorizon_.reset();
}

void CameraPresenter::HideUI(bool hide) {
  SetUICameraActive(!hide);
}

void CameraPresenter::SetUICameraActive(bool active) {
  if (engine::Object* ui = UICamera()) ui->SetActive(active);
}

void CameraPresenter::CloseUp(engine::Object* target, float duration, std::function<void()> call) {
  ChangeFollowTarget(target);
  closeUpSeq_.Kill();
  // Unscaled, so the zoom takes the given duration whatever the time scale is.
  closeUpSeq_ = engine::Sequence()
                    .AppendCallback([this] {
                      // The controller stays registered after the zoom ends; ResetCamera or the
                      // rig's destruction removes it, so a close-up has to be followed by a reset.
                      if (TimeManager* time = Time()) time->AddTimeController(this);
                    })
                    .Append(engine::To([this] { return followRate; }, [this](float v) { followRate = v; },
                                       0.5f, duration))
                    .AppendCallback([call = std::move(call)] {
                      if (call) call();
                    })
                    .Unscaled()
                    .BoundTo(*this);
}

void CameraPresenter::ResetCamera() {
  SetUICameraActive(true);
  HideAlly(false);
  NearHorizon(false);
  isCampFlowPos_ = false;
  isTowerFlowPos_ = false;
  // Killed before followRate is restored, or the running zoom would overwrite the 1 again.
  closeUpSeq_.Kill();
  followRate = 1;
  GetObject().SetLocalRotation(engine::Quat(1, 0, 0, 0));
  EaseToView(CameraHelper::RelativelyPositionNormal, oriRotate);
  if (TimeManager* time = Time()) time->RemoveTimeController(this);
  followSpeed = 10;
  // Comes after EaseToView, which may run the handler of a cut move: whatever target that handler
  // picked, the rig ends up on the player.
  ResetFollowToPlayer();
}

void CameraPresenter::CameraMoveFragment(std::string_view moveFragmentID, FinishHandler finishHandler) {
  if (moveFragmentID == "camera_move_1")
    CameraMoveExplore1(std::move(finishHandler));
  else if (moveFragmentID == "camera_move_2")
    CameraMoveExplore2(std::move(finishHandler));
  else if (moveFragmentID == "specific_position_2")
    CameraMoveExplore3(std::move(finishHandler));
  else if (finishHandler)
    finishHandler();
}

engine::TweenSequence CameraPresenter::BeginScriptedMove(FinishHandler finishHandler) {
  needFollow_ = false;
  isFollowingPlayer_ = false;
  KillCampSeq();
  scriptedMove_ = true;
  // Stored only after KillCampSeq, which would otherwise hand the new move's handler to the old
  // move's ending.
  moveFinish_ = std::move(finishHandler);
  return engine::Sequence().BoundTo(*this);
}

engine::Vec3 CameraPresenter::PlayerStandPoint() const {
  engine::Object* player = PlayerObject();
  // Without a player the rig's own place is used, so a move that flies back returns to where it
  // began.
  return player ? player->Position() : GetObject().Position();
}

void CameraPresenter::EndScriptedMove(engine::TweenSequence sequence) {
  sequence.AppendCallback([this] {
    // Cleared before the handler runs, so the reset below does not take the finished move for a
    // cut one.
    scriptedMove_ = false;
    if (FinishHandler finish = std::move(moveFinish_)) finish();
    SetUICameraActive(true);
  });
  // Has to stay the last step: ResetCamera reaches KillCampSeq, which kills this very sequence.
  sequence.AppendCallback([this] {
    needFollow_ = true;
    ResetCamera();
  });
  campSeq_ = sequence;
}

void CameraPresenter::CameraMoveExplore1(FinishHandler finishHandler) {
  engine::TweenSequence sequence = BeginScriptedMove(std::move(finishHandler));
  engine::Object& root = GetObject();
  root.SetPosition({-42.4f, 11.6f, 125.5f});
  followRate = 2.5f;
  SetUICameraActive(false);
  // One second of rest, then from 1 to 5 the flight runs while the rate falls from 2.5 to 1, then
  // one more second of rest.
  sequence.AppendInterval(1)
      .Append(engine::To([this] { return followRate; }, [this](float v) { followRate = v; }, 1.f, 4))
      .Insert(1, engine::MoveTo(root, {-45, 11.64f, 155.3f}, 4))
      .AppendInterval(1)
      .SetEase(engine::Ease::InOutSine);
  EndScriptedMove(sequence);
}

void CameraPresenter::CameraMoveExplore2(FinishHandler finishHandler) {
  engine::TweenSequence sequence = BeginScriptedMove(std::move(finishHandler));
  engine::Object& root = GetObject();
  const engine::Vec3 back = PlayerStandPoint();
  // Out and turning from 0 to 2, resting until 8, back from 8 to 10. The 8 given to Insert is 2 +
  // 6, so a change to either time must be carried over there.
  sequence.Append(engine::MoveTo(root, kSpecificPosition1, 2))
      .Insert(0, engine::LocalRotateTo(root, {0, 40, 0}, 2))
      .AppendInterval(6)
      .Append(engine::MoveTo(root, back, 2))
      .Insert(8, engine::LocalRotateTo(root, {0, 0, 0}, 2));
  EndScriptedMove(sequence);
}

void CameraPresenter::CameraMoveExplore3(FinishHandler finishHandler) {
  engine::TweenSequence sequence = BeginScriptedMove(std::move(finishHandler));
  engine::Object& root = GetObject();
  const engine::Vec3 back = PlayerStandPoint();
  // Two seconds out, three of rest and two back, with no turn of the rig.
  sequence.Append(engine::MoveTo(root, kSpecificPosition2, 2))
      .AppendInterval(3)
      .Append(engine::MoveTo(root, back, 2));
  EndScriptedMove(sequence);
}

void CameraPresenter::FogCloseUp() {
  needFollow_ = false;
  isFollowingPlayer_ = false;
  fogSeq_.Kill();
  engine::Object& root = GetObject();
  // Two flights of four seconds, each opened by a jump to its starting point. The sequence has its
  // own slot, so KillCampSeq does not stop it.
  fogSeq_ = engine::Sequence()
                .AppendCallback([&root] {
                  ShowTempFog({95.1f, 8, 185}, 30, 40);
                  root.SetPosition({87, 5, 174});
                  root.SetLocalRotation(engine::Euler(-12.106f, 7.195f, 0));
                })
                .Append(engine::MoveTo(root, {97, 5, 195}, 4))
                .Join(engine::LocalRotateTo(root, {-12.106f, 82.986f, 0}, 4))
                .AppendCallback([&root] {
                  ShowTempFog({33, 0, -14}, 20, 30);
                  root.SetPosition({33, -4.15f, -9});
                  root.SetLocalRotation(engine::Euler(-13.692f, 121, 0));
                })
                .Append(engine::MoveTo(root, {46, -4.15f, -20}, 4))
                .Join(engine::LocalRotateTo(root, {-13.692f, 151.288f, 0}, 4))
                .AppendCallback([this, &root] {
                  engine::Object* player = PlayerObject();
                  // Puts the rig straight onto the player, since following would otherwise glide
                  // there all the way from the last flight's end.
                  root.SetPositionAndRotation(player ? player->Position() : root.Position(),
                                              engine::Quat(1, 0, 0, 0));
                  needFollow_ = true;
                  ResetCamera();
                })
                .BoundTo(*this);
}
