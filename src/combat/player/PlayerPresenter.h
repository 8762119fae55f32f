#pragma once
#include <memory>

#include "combat/player/PlayerJoystick.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

class PlayerModel;

// The one creature the user controls. Each frame runs its steps in a fixed order; each step
// lives with its own concern (the joystick in PlayerJoystick).
class PlayerPresenter : public engine::Component {
 public:
  PlayerPresenter();
  ~PlayerPresenter() override;

  // Called once by the creature manager right after the player is placed.
  void Init();
  // Moves the character there at once and remembers when.
  void Teleport(engine::Vec3 position);
  float LatestTeleportTime() const { return latestTeleportTime_; }
  bool IsMoving() const { return isMoving_; }
  bool IsAlive() const { return true; }
  float MovementSpeed() const;
  // True while the character must stand still: the camera is away from it.
  bool CantMove() const;
  engine::Object* RotationObj() const;
  // The player's stats in force; none before Init or when the data has no record for it.
  const PlayerModel* Model() const { return model_.get(); }

  void OnCreate() override;
  void OnUpdate(float dt) override;
  void OnFixedUpdate(float dt) override;

 private:
  void UpdateMove();
  void RefreshFootstep();
  void UpdateAnimator();

  engine::Handle<engine::Object> rotationObj;
  engine::Handle<engine::Object> foot1;
  engine::Handle<engine::Object> foot2;
  engine::Handle<engine::Animator> animator;
  // Until the career stats records arrive, the speed out of combat.
  float movementSpeedWithoutCombat = 5;

  engine::Handle<engine::Rigidbody> body_;
  PlayerJoystick joystick_;
  engine::Vec2 input_{0};
  bool isMoving_ = false;
  bool foot1OnGround_ = false;
  bool foot2OnGround_ = false;
  float latestTeleportTime_ = -1;
  std::unique_ptr<PlayerModel> model_;

  BOOST_DESCRIBE_CLASS(PlayerPresenter, (engine::Component), (), (),
                       (rotationObj, foot1, foot2, animator, movementSpeedWithoutCombat))
};
