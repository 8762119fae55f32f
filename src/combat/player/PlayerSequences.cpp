/*
 * Plays the scripted poses, the long ones as coroutines tied to the player's object and the dig as
 * a start and end pair. They share the player's stood-up flag: each clears it on starting, and
 * StartDig refuses while it is clear. The stand-up sets it again as its last pose ends, and a dig
 * does so through CancelDig, which EndDig also uses.
 */
#include "combat/player/PlayerSequences.h"

#include "combat/player/PlayerPresenter.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/time/Wait.h"
#include "shell/GameCenter.h"
#include "shell/camera/CameraHelper.h"
#include "shell/dialog/DialogManager.h"
#include "shell/helper/GameHelper.h"
#include "shell/hud/UIManager.h"
#include "shell/prologue/EarlyAccessDialog.h"

namespace {
constexpr double kLieSeconds = 2;
constexpr double kLieAfterDialogSeconds = 1;
constexpr double kStandUpSeconds = 1;
constexpr double kDropDownSeconds = 1;
constexpr float kCloseUpSeconds = 5;
}  // namespace

// The reset happens at once; the poses then take about 4 s plus however long the dialog stays
// open.
void PlayerSequences::StandUp() {
  player_.Career().EndTempCareer();
  player_.Career().RefreshLevel();
  player_.Career().ChangeCareerAndRefreshWeapon(GameConstant::CareerType::None);
  if (engine::Object* body = player_.BodyObject()) body->SetLocalPosition(engine::Vec3(0));
  player_.Teleport(GameConstant::PLAYER_INIT_POS);
  if (engine::Object* turn = player_.RotationObj()) turn->SetLocalRotation(engine::Quat(1, 0, 0, 0));
  player_.ShowHpBar(true);
  GameCenter::Instance()->GetUIManager().ChangePlayerInfoState(true);
  RunStandUp().BoundTo(player_.GetObject());
}

engine::Task<void> PlayerSequences::LieStill(double seconds) {
  const double end = player_.Now() + seconds;
  // The animator is fetched anew each frame, since other code runs between frames, and a frame
  // without one is skipped.
  while (player_.Now() < end) {
    if (engine::Animator* body = player_.Animator()) body->Play("StandUp", -1, 0);
    co_await engine::NextFrame();
  }
}

engine::Task<void> PlayerSequences::RunStandUp() {
  player_.SetStoodUp(false);
  co_await LieStill(kLieSeconds);
  // The wake-up chat; the hero lies still until it is closed.
  DialogManager::GetDialog<EarlyAccessDialog>()->Show();
  while (DialogManager::IsDialogShowing<EarlyAccessDialog>()) {
    if (engine::Animator* body = player_.Animator()) body->Play("StandUp", -1, 0);
    co_await engine::NextFrame();
  }
  co_await LieStill(kLieAfterDialogSeconds);
  // The last rewind: nothing restarts the clip after this, so it plays on and the hero gets up.
  if (engine::Animator* body = player_.Animator()) body->Play("StandUp", -1, 0);
  co_await engine::Delay(std::chrono::duration<double>(kStandUpSeconds));
  player_.SetStoodUp(true);
  // Written last, so a sequence cut short leaves the key unset.
  GameHelper::SetPlayerPrefForInt(kHeroRisesKey, 1);
}

void PlayerSequences::DropDown(std::function<void()> onFinished) {
  player_.SetStoodUp(false);
  RunDropDown(std::move(onFinished)).BoundTo(player_.GetObject());
}

// Takes the callback by value so that the coroutine owns it across frames. The close-up is asked
// for 5 s and outlasts the 1 s wait; an empty callback is allowed.
engine::Task<void> PlayerSequences::RunDropDown(std::function<void()> onFinished) {
  CameraHelper::CloseUp(player_.CenterBone(), kCloseUpSeconds);
  player_.Animation().Cover(true);
  player_.Animation().PlaySkillAnim("DropDown");
  const double end = player_.Now() + kDropDownSeconds;
  while (player_.Now() < end) co_await engine::NextFrame();
  if (onFinished) onFinished();
}

bool PlayerSequences::StartDig(engine::Object& spot) {
  // Checked before anything changes, so a refusal leaves the player untouched.
  if (player_.IsCombatStatus() || player_.IsPutingOnHat() || !player_.IsStoodUp()) return false;
  // Dismounting shows the weapon and sets the idle pose, so it has to come before the dig pose and
  // the hiding of the weapon.
  player_.StopRiding();
  player_.FaceTowards(spot.Position());
  player_.PlayAnim(PlayerPresenter::AnimType::Dig);
  player_.SetStoodUp(false);
  player_.Career().HideCurrentWeapon(true);
  return true;
}

void PlayerSequences::EndDig() {
  player_.PlayAnim(PlayerPresenter::AnimType::IdleAndMove);
  CancelDig();
}

void PlayerSequences::CancelDig() {
  player_.SetStoodUp(true);
  player_.Career().HideCurrentWeapon(false);
}
