/*
 * Runs a mount's animation and sounds while it stands, runs or is ridden. BeRide sets the riding
 * flag that the gallop and hoof sounds depend on, so an unridden mount animates silently. Run and
 * Idle switch the gait, and OnUpdate turns hoof heights into footsteps.
 */
#include "combat/mount/Mount.h"

#include "combat/mount/MountManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "foundation/sound/SEPlayer.h"
#include "shell/GameCenter.h"

BRISKTOR_COMPONENT(Mount);

namespace {
// A hoof below this height over the mount's own lands.
constexpr float kFootGroundHeight = 0.1f;
}  // namespace

void Mount::OnCreate() {
  animator_ = GetObject().Get<engine::Animator>();
}

void Mount::BeRide() {
  MountManager& mounts = GameCenter::Instance()->GetMountManager();
  // Changes the model in memory only; MountManager::Save writes it to storage.
  if (MountModel* model = mounts.GetMountModel(ID)) model->saveModel.beenRidden = true;
  mounts.SetLatestMountID(ID);
  isPlayerRiding_ = true;
}

void Mount::Run() {
  isRun_ = true;
  Play("Move");
  // The gallop goes on while the mount runs; a muted or backgrounded game picks it up again here.
  SEPlayer* sounds = SEPlayer::IsNull() ? nullptr : SEPlayer::Instance();
  if (isPlayerRiding_ && sounds && !sounds->IsPlaying(SEPlayer::SoundEffectType::MountRun))
    sounds->PlayContinuousSound(SEPlayer::SoundEffectType::MountRun, true);
}

void Mount::Idle() {
  isRun_ = false;
  Play("Idle");
  StopGallop();
}

void Mount::StopGallop() {
  // The check keeps an unridden mount that idles or is destroyed from silencing the gallop of the
  // ridden one.
  if (isPlayerRiding_ && !SEPlayer::IsNull())
    SEPlayer::Instance()->StopContinuousSound(SEPlayer::SoundEffectType::MountRun);
}

void Mount::OnDestroy() {
  StopGallop();
}

void Mount::SetMoveAnimSpeed(float speed) {
  if (engine::Animator* body = animator_.Get()) body->SetFloat("MoveSpeed", speed);
}

void Mount::Play(const char* state) {
  engine::Animator* body = animator_.Get();
  // Keep a running gait going rather than restarting it every frame.
  if (!body || body->GetCurrentState().IsName(state)) return;
  body->Play(state);
}

void Mount::OnUpdate(float) {
  if (isPlayerRiding_ && isRun_) RefreshFootstep();
}

void Mount::RefreshFootstep() {
  if (!foot1 || !foot2) return;
  // Measured from the mount's own height, so it works on slopes: with the mount at y 2.0, a hoof
  // at 2.05 is down and one at 2.2 is up.
  const float ground = GetObject().Position().y + kFootGroundHeight;
  auto step = [ground](engine::Object& foot, bool& onGround) {
    if (foot.Position().y < ground) {
      // Sounds only on the change from up to down; a hoof that stays down is silent until it has
      // been lifted.
      if (!onGround) SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::PlayerFootstep);
      onGround = true;
    } else {
      onGround = false;
    }
  };
  step(*foot1, foot1OnGround_);
  step(*foot2, foot2OnGround_);
}
