/*
 * Runs a career house: it refreshes the building's look and sound, and takes one hat at a time
 * from the pool to the roof, then to the ground, then to the player. RefreshState finds the roof
 * anchor and calls GenHat, whose animation sends an event back to SetHatParent, and that drops the
 * hat in front of the house. The shared state is curHat_: while it is set GenHat does nothing, so
 * ReturnHat or OnPlayPutOnHat has to clear it before another hat can appear.
 */
#include "economy/career/CareerHomePresenter.h"

#include <algorithm>

#include "combat/hat/Hat.h"
#include "combat/hat/HatAnimatorEventReceiver.h"
#include "combat/hat/HatContainer.h"
#include "data/ConstructionItemModel.h"
#include "economy/career/CareerHouseInfoDialog.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/Timer.h"
#include "engine/time/TweenSequence.h"
#include "foundation/NotificationCenter.h"
#include "foundation/settings/SettingManager.h"
#include "foundation/sound/SEPlayer.h"
#include "shell/camera/CameraHelper.h"
#include "shell/data/Containers.h"
#include "shell/dialog/DialogManager.h"
#include "world/construction/BuildingAnimator.h"
#include "world/construction/ConstructionManager.h"

BRISKTOR_COMPONENT(CareerHomePresenter);

namespace {

using Status = ConstructionItemModel::ConsStatus;

constexpr float kHatDropSeconds = 0.45f;
constexpr float kHatDropHeight = 1.5f;

// Null while there is no Containers instance; callers then skip their work with the hat pool.
HatContainer* Hats() {
  Containers* containers = Containers::Instance();
  return containers ? containers->GetHatContainer() : nullptr;
}

}  // namespace

GameConstant::CareerType CareerHomePresenter::Career() const {
  return ConstructionManager::ConsToCareerType(ConstructionType());
}

engine::Vec3 CareerHomePresenter::HatPos() const {
  return GetObject().Position() - engine::Vec3(0, 0, 1) * kHatDistance;
}

engine::Animator* CareerHomePresenter::CurAnimator() const {
  return BuildingAnimator(CurConstructionObj()).Get();
}

bool CareerHomePresenter::IsBuilt() const {
  return ItemModel() && ItemModel()->CurrentConsStatus() == Status::Unlocked;
}

// A career change asks for a new hat, which fills the place of one the player has taken. GenHat
// ignores the call if this house still has its hat.
void CareerHomePresenter::OnCreate() {
  Construction::OnCreate();
  NotificationCenter::DefaultCenter().AddObserver(this, NotificationCenter::Name::PlayerCareerChanged,
                                                  [this] { GenHat(); });
  SettingManager::OnSoundEffectOpen().Subscribe(*this, [this] { OnSoundEffectChanged(); });
  SettingManager::OnSoundEffectClose().Subscribe(*this, [this] { OnSoundEffectChanged(); });
}

// Mutes the source instead of stopping it, so the loop goes on and can be heard again as soon as
// the setting is turned back on.
void CareerHomePresenter::OnSoundEffectChanged() {
  if (audioSource) audioSource->mute = !SettingManager::IsSoundEffectOpen();
}

// A hat being worn is only forgotten, never put back, since the player still has it. For the
// others the callback is cleared first, so that a pooled hat can't call this house when it is
// later used elsewhere.
void CareerHomePresenter::ReturnHat() {
  Hat* hat = curHat_.Get();
  HatContainer* hats = Hats();
  if (hat && hats && !hat->IsPuttedOn()) {
    hat->OnPlayPutOn = nullptr;
    hats->ReturnHat(*hat);
  }
  curHat_ = nullptr;
}

// Also safe to repeat on an unchanged look: the hum isn't restarted, the event isn't subscribed
// twice, and a hat already set down stays, because SetHatParent has moved it out of the roof
// anchor.
void CareerHomePresenter::RefreshState() {
  // A hat still hanging on the roof belongs to the pool, not to the look being replaced.
  if (Hat* hat = curHat_.Get(); hat && hatParent_ && hat->GetObject().Parent() == hatParent_.Get())
    ReturnHat();
  Construction::RefreshState();
  const bool built = IsBuilt();
  if (audioSource) {
    audioSource->GetObject().SetActive(built);
    if (built) {
      OnSoundEffectChanged();
      if (!audioSource->IsPlaying()) audioSource->Play();
    }
  }
  // Read after the base refresh, so that the anchor, animator and event receiver come from the
  // building now shown. An unbuilt house stops below with its sound off and no hat.
  engine::Object* building = CurConstructionObj();
  hatParent_ = building ? building->FindDescendant("MaoZi") : nullptr;
  if (!building || !built) return;
  // Idle has to come before GenHat further down, which switches the same animator to the hat
  // state; in the other order Idle would cut that state off.
  if (engine::Animator* animator = CurAnimator()) animator->CrossFade(IDLE, 0);
  // The hat clip's key lets the hat down; one subscription to the look shown.
  HatAnimatorEventReceiver* receiver = building->Get<HatAnimatorEventReceiver>();
  if (receiver != hatAnimatorEventReceiver_.Get()) {
    hatAnimatorEventReceiver_ = receiver;
    genHatSubscription_ =
        receiver ? receiver->OnGenHat.Subscribe([this] { SetHatParent(); }) : engine::Subscription();
  }
  if (engine::Object* anchor = hatParent_.Get()) {
    // The level is held within the height list: with three heights, level 2 reads index 1 (5.1)
    // and a level 5 would read index 2 (6.6). For an empty list the upper bound is 1, which keeps
    // the clamp valid, and the anchor keeps its own height.
    const int level =
        std::clamp(ItemModel()->CurrentLevel(), 1, static_cast<int>(std::max<size_t>(1, hatHeights.size())));
    engine::Vec3 local = anchor->LocalPosition();
    if (!hatHeights.empty()) local.y = hatHeights[static_cast<size_t>(level - 1)];
    anchor->SetLocalPosition(local);
    GenHat();
  }
}

// Needs a built house, a roof anchor and no current hat, otherwise it returns without effect, so
// callers may call it freely.
void CareerHomePresenter::GenHat() {
  if (curHat_ || !ItemModel() || !IsBuilt() || !hatParent_) return;
  HatContainer* hats = Hats();
  if (!hats) return;
  Hat& hat = hats->GetHat(Career());
  // Set before PlayGenHat, which works on curHat_.
  curHat_ = &hat;
  engine::Object& object = hat.GetObject();
  object.SetParent(hatParent_.Get(), false);
  // A pooled hat may still have the position, scale and rotation of its last use, so all three are
  // reset under the new parent.
  object.SetLocalPosition(engine::Vec3(0));
  object.SetLocalScale(engine::Vec3(1));
  object.SetRotation(engine::Euler(0, 180, 0));
  // The hat belongs to the pool and may outlive the house, so its callback holds a handle and not
  // a bare this.
  const engine::Handle<CareerHomePresenter> self(this);
  hat.OnPlayPutOn = [self] {
    if (self) self->OnPlayPutOnHat();
  };
  PlayGenHat();
}

void CareerHomePresenter::PlayGenHat() {
  Hat* hat = curHat_.Get();
  if (!hat) return;
  engine::Object& object = hat->GetObject();
  // Tweens left from an earlier use would fight the new scale and spin.
  engine::KillTweensOf(object);
  object.SetLocalScale(engine::Vec3(0));
  // Growing takes half of the 0.9 s spin, so the hat has its full size after 0.45 s.
  engine::ScaleTo(object, 1.0f, kGenHatSeconds * 0.5f).SetEase(engine::Ease::OutBack).BoundTo(object);
  engine::LocalRotateTo(object, engine::Vec3(0, 360, 0), kGenHatSeconds, engine::RotateMode::Beyond360)
      .BoundTo(object);
  if (engine::Animator* animator = CurAnimator()) {
    // A cross-fade into the state already playing might not start it over, so it is played from
    // time 0 instead; the clip has to run again for its event to let this hat down.
    if (animator->GetCurrentState().IsName(GEN_HAT))
      animator->Play(GEN_HAT, 0, 0);
    else
      animator->CrossFade(GEN_HAT, 0);
  }
  if (engine::Object* building = CurConstructionObj())
    engine::PunchScale(*building, engine::Vec3(0.04f, 0.08f, 0.04f), 0.5f, 2, 1).BoundTo(*building);
}

// Called by the clip's event. By then the hat may have been taken or returned, and the event is
// ignored.
void CareerHomePresenter::SetHatParent() {
  Hat* hat = curHat_.Get();
  HatContainer* hats = Hats();
  if (!hat || !hats) return;
  engine::Object& object = hat->GetObject();
  // Keeps the world pose, so the jump starts from the roof.
  object.SetParent(&hats->GetObject(), true);
  // From here on the hat stays where it was set down.
  engine::JumpTo(object, HatPos(), kHatDropHeight, 1, kHatDropSeconds).BoundTo(object);
}

void CareerHomePresenter::OnPlayPutOnHat() {
  // The hat is on the player's head now: no spin or drop of the house's may move it on.
  if (Hat* hat = curHat_.Get()) engine::KillTweensOf(hat->GetObject());
  // Forgotten without going back to the pool; this also lets GenHat make the next one.
  curHat_ = nullptr;
}

void CareerHomePresenter::ShowDialog() {
  const engine::Handle<CareerHomePresenter> self(this);
  DialogManager::GetDialog<CareerHouseInfoDialog>()
      ->Init(ItemModel(), ConstructionType(),
             [self] {
               if (self) self->Upgrade();
             })
      .Show();
}

void CareerHomePresenter::OnPlayerEnterInfoTrigger() {
  Construction::OnPlayerEnterInfoTrigger();
  ShowDialog();
}

void CareerHomePresenter::OnPlayerExitInfoTrigger() {
  Construction::OnPlayerExitInfoTrigger();
  if (DialogManager::IsDialogShowing<CareerHouseInfoDialog>())
    DialogManager::GetDialog<CareerHouseInfoDialog>()->Dismiss();
}

// Runs as the dialog's callback, after the upgrade has gone through and the dialog has closed.
void CareerHomePresenter::Upgrade() {
  CameraHelper::ChangeFollowTarget(&GetObject());
  // A second upgrade within the 2 s restarts the wait, so the camera reset and the dialog come
  // once, after the last one.
  timer_.Cancel();
  const engine::Handle<CareerHomePresenter> self(this);
  timer_ = engine::After(kUpgradeFocusSeconds).BoundTo(*this).Do([self] {
    if (!self) return;
    CameraHelper::ResetCamera();
    SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::ConstructionUpgrade);
    self->ShowDialog();
  });
  RefreshState();
  NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::CareerHomeUpgrade,
                                                       {Career()});
  // RefreshState leaves a hat that stands on the ground, so it is returned here and a fresh one is
  // made for the upgraded house.
  ReturnHat();
  GenHat();
  if (HatContainer* hats = Hats()) hats->OnCareerLevelChanged();
  if (engine::Object* building = CurConstructionObj())
    engine::PunchScale(*building, engine::Vec3(0.12f, 0.25f, 0.12f), 0.5f, 2, 1)
        .Unscaled()
        .BoundTo(*building);
}
