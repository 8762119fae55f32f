#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/time/TimerHandle.h"
#include "shell/GameConstant.h"
#include "world/construction/Construction.h"

#include "combat/hat/Hat.h"
class HatAnimatorEventReceiver;
namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

// A warrior, hunter or worker house. Built, it hums, makes a hat of its career on its roof and
// sets it down in front, where the player can take it to change career. Its dialog upgrades the
// house; an upgrade shows the house for 2 s, swaps in the new level's look and hat, and reopens
// the dialog.
class CareerHomePresenter : public Construction {
 public:
  static constexpr float kUpgradeFocusSeconds = 2;
  // The hat is set down this far towards the world's -z, whatever the house's rotation.
  static constexpr float kHatDistance = 4.3f;
  static constexpr float kGenHatSeconds = 0.9f;
  static constexpr const char* IDLE = "Idle";
  static constexpr const char* GEN_HAT = "GenHat";

  GameConstant::CareerType Career() const;
  engine::Vec3 HatPos() const;
  Hat* CurHat() const { return curHat_.Get(); }

  void GenHat();
  void SetHatParent();
  void OnPlayPutOnHat();
  void OnSoundEffectChanged();
  void Upgrade() override;

  void OnCreate() override;
  void RefreshState() override;
  void OnPlayerEnterInfoTrigger() override;
  void OnPlayerExitInfoTrigger() override;

  // The dialog of this house, opened as its info area or an upgrade does.
  void ShowDialog();

 private:
  bool IsBuilt() const;
  // The hat still on the roof goes back to the pool and is forgotten.
  void ReturnHat();
  // The roof's hat rises and spins; the house's "GenHat" state then lets it down.
  void PlayGenHat();
  engine::Animator* CurAnimator() const;

  engine::Handle<engine::AudioSource> audioSource;
  // Height of the hat anchor on the roof, by house level from 1.
  std::vector<float> hatHeights{5.1f, 5.1f, 6.6f};
  engine::Handle<engine::Object> hatParent_;
  engine::Handle<Hat> curHat_;
  engine::Handle<HatAnimatorEventReceiver> hatAnimatorEventReceiver_;
  engine::Subscription genHatSubscription_;
  engine::TimerHandle timer_;

  BOOST_DESCRIBE_CLASS(CareerHomePresenter, (Construction), (), (), (audioSource, hatHeights))
};
