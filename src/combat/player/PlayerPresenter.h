#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

  // The activity regions of enemy areas the character stands in. The first camp, open camp,
  // arena or trial among them, in the order entered, is where the player is.
  void EnterArea(const std::string& areaID);
  void ExitArea(const std::string& areaID);
  bool IsInCamp() const { return campID_.has_value(); }
  bool IsInArena() const { return arenaID_.has_value(); }
  bool IsInTrial() const { return endlessTrialID_.has_value(); }
  const std::optional<std::string>& CampID() const { return campID_; }
  // An enemy or mimic targets the player.
  bool IsFocusedByEnemy() const { return isFocusedByEnemy_; }
  bool IsCombatStatus() const { return isCombatStatus_; }

  void OnCreate() override;
  void OnUpdate(float dt) override;
  void OnFixedUpdate(float dt) override;

 private:
  void UpdateMove();
  void RefreshFootstep();
  void UpdateAnimator();
  void RefreshAreas();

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
  std::vector<std::string> areaIDs_;
  std::optional<std::string> campID_;
  std::optional<std::string> openCampID_;
  std::optional<std::string> arenaID_;
  std::optional<std::string> endlessTrialID_;
  bool isFocusedByEnemy_ = false;
  bool isCombatStatus_ = false;

  BOOST_DESCRIBE_CLASS(PlayerPresenter, (engine::Component), (), (),
                       (rotationObj, foot1, foot2, animator, movementSpeedWithoutCombat))
};
