/*
 * Switches a camp door between open and closed, moving its collider and animation together, and
 * lights the stone door's stamps from the camp manager's reward state. isOpen_ makes repeated
 * calls harmless, and the collider positions are captured in OnCreate, before any call to close
 * can use them.
 */
#include "economy/camp/DoorPresenter.h"

#include "economy/camp/CampManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "foundation/NotificationCenter.h"
#include "foundation/sound/SEPlayer.h"
#include "shell/GameCenter.h"

BRISKTOR_COMPONENT(DoorPresenter);
BRISKTOR_COMPONENT(StoneDoorPresenter);

void DoorPresenter::OnCreate() {
  // Kept in the door's own frame, so the door may still be stood on its ground after this.
  if (!doorCollider) return;
  // A collider placed at local height 1 gets 1 as its open height and 7 as its closed one.
  doorColliderOpenPos = doorCollider->GetObject().LocalPosition();
  doorColliderClosePos = doorColliderOpenPos + engine::Vec3(0, CLOSED_RAISE, 0);
  // A door stands open until it is first closed: its collider bars nothing yet.
  doorCollider->SetEnabled(false);
}

void DoorPresenter::OpenDoor() {
  // The flag starts true, so opening a door that was never closed plays no animation.
  if (isOpen_) return;
  isOpen_ = true;
  if (animator) animator->CrossFade(OPEN_ID, 0);
  if (doorCollider) {
    doorCollider->GetObject().SetLocalPosition(doorColliderOpenPos);
    doorCollider->SetEnabled(false);
  }
}

void DoorPresenter::CloseDoor(bool playAudio) {
  if (!isOpen_) return;
  isOpen_ = false;
  if (playAudio)
    if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShot(SEPlayer::SoundEffectType::CampCloseDoor);
  if (animator) animator->CrossFade(CLOSE_ID, 0);
  if (doorCollider) {
    doorCollider->GetObject().SetLocalPosition(doorColliderClosePos);
    doorCollider->SetEnabled(true);
  }
}

// Only a camp not yet conquered can gain stamps, so only then is the clear notification observed.
// The refresh below runs either way and shows the levels cleared earlier.
void StoneDoorPresenter::OnStart() {
  GameCenter* root = GameCenter::Existing();
  if (root && !root->GetCampManager().IsConquered(CAMP_ID))
    NotificationCenter::DefaultCenter().AddObserver(this, NotificationCenter::Name::ClearCampOnceTime,
                                                    [this] { Refresh(); });
  Refresh();
}

void StoneDoorPresenter::OnDestroy() {
  NotificationCenter::DefaultCenter().RemoveObserver(this, NotificationCenter::Name::ClearCampOnceTime);
}

void StoneDoorPresenter::Refresh() {
  GameCenter* root = GameCenter::Existing();
  if (!root) return;
  const CampManager& camps = root->GetCampManager();
  if (!camps.GetCamp(CAMP_ID)) return;
  engine::Handle<engine::Object>* stamps[] = {&stamp1Obj, &stamp2Obj, &stamp3Obj};
  // Levels count from 1 and the array from 0: level 1 sets stamps[0], which is stamp1Obj. Unset
  // stamps are skipped.
  for (int k = 1; k <= 3; ++k)
    if (engine::Object* stamp = stamps[k - 1]->Get()) stamp->SetActive(camps.IsGetRewardForCamp(CAMP_ID, k));
}
