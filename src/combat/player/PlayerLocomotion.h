#pragma once

class PlayerPresenter;

// Walking at the speed of the stats in force, turning toward the joystick or the target, the
// move blend, footsteps, and the way back to the move state once a pose has ended.
class PlayerLocomotion {
 public:
  explicit PlayerLocomotion(PlayerPresenter& player) : player_(player) {}

  // The combat or the out-of-combat speed of the stats record.
  float MovementSpeed() const;
  // Putting on a hat, the camera away from the player, or a scripted pose.
  bool CantMove() const;
  bool IsMoving() const { return isMoving_; }
  void SetMoving(bool moving) { isMoving_ = moving; }
  // Holds the body still and drops the input.
  void Halt();

  // Frame step 7.
  void UpdateMove();
  void RefreshFootstep();
  // The locomotion half of frame step 10; false when a stun ended the step.
  bool UpdateFacingAndBlend();
  // After the attack start: back to the move state once a pose other than "Hat" has ended.
  void ReturnToMoveWhenPoseEnded();

 private:
  PlayerPresenter& player_;
  bool isMoving_ = false;
  bool foot1OnGround_ = false;
  bool foot2OnGround_ = false;
};
