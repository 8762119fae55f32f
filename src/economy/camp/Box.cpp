/*
 * Moves a camp box between locked, closed and opened by changing its flags, contact trigger, lock
 * object and lid animation together. Contact leads to Open while the trigger is enabled, and Open
 * disables it, so one unlocking gives one opening by contact.
 */
#include "economy/camp/Box.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "shell/GameConstant.h"

BRISKTOR_COMPONENT(Box);

void Box::ShowClosed() {
  // An inactive box keeps its pose; the animator is left alone.
  if (animator && GetObject().ActiveInHierarchy()) animator->Play(CLOSE, 0, 1);
}

void Box::Lock() {
  isLocked_ = true;
  isOpened_ = false;
  if (trigger) trigger->SetEnabled(false);
  if (lockObj) lockObj->SetActive(true);
  ShowClosed();
}

void Box::UnLock() {
  isLocked_ = false;
  isOpened_ = false;
  if (trigger) trigger->SetEnabled(true);
  ShowClosed();
  if (lockObj) lockObj->SetActive(false);
}

void Box::Open() {
  if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShot(SEPlayer::SoundEffectType::BoxOpen);
  VibrateHelper::WeakVibrate();
  if (trigger) trigger->SetEnabled(false);
  // The flag is set and the trigger is off before the handler runs, so a handler that asks
  // IsOpened gets true.
  isOpened_ = true;
  if (OnOpened) OnOpened();
  if (animator) animator->Play(OPEN);
  if (lockObj) lockObj->SetActive(false);
  if (particle) particle->Play();
}

void Box::OnTriggerEnter(engine::Object& other) {
  if (other.CompareTag(GameConstant::Tag::PLAYER) && trigger && trigger->Enabled()) Open();
}
