#pragma once
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "shell/GameConstant.h"

class PlayerPresenter;

// The player body's animator: which controller the weapon family uses, which layer states start
// on (0 for melee, 1 otherwise), cover between the upper-body and full-body layers, and the
// state the character started last.
class PlayerAnimation {
 public:
  explicit PlayerAnimation(PlayerPresenter& player) : player_(player) {}

  // Starts the pose's state; clears the master stroke and stops a dash.
  void PlayAnim(int animType);
  // Starts a state by name on the weapon's layer at time 0.
  void PlaySkillAnim(const std::string& state);
  // Not for melee weapons: the full-body layer takes over while covering.
  void Cover(bool cover);
  void UseControllerFor(GameConstant::WeaponType weaponType);
  int WeaponLayer() const;
  engine::Animator::StateInfo CurrentState() const;
  const std::string& LastStarted() const { return currentAnimName_; }
  void SetFloat(std::string_view name, float value);
  // Shows a state started this frame at once.
  void Advance(float dt);

 private:
  engine::Animator* Body() const;

  PlayerPresenter& player_;
  std::string currentAnimName_;
};
