#pragma once
#include <functional>

#include "engine/time/Task.h"

class PlayerPresenter;
namespace engine {
class Object;
}

// The scripted poses during which the player does not stand: the opening stand-up, the fall
// from the bridge and digging a relic.
class PlayerSequences {
 public:
  static constexpr const char* kHeroRisesKey = "QK.VW.QM.HR";

  explicit PlayerSequences(PlayerPresenter& player) : player_(player) {}

  // Ends a lent career, lies at the start point, gets up, and records that the hero rose.
  void StandUp();
  // The fall pose with a close-up; the callback after 1 s.
  void DropDown(std::function<void()> onFinished);
  // Refused in combat, while a hat goes on or while not standing.
  bool StartDig(engine::Object& spot);
  void EndDig();
  // Out of the dig without a pose of its own: whatever pose came since (a fall) stays.
  void CancelDig();

 private:
  engine::Task<void> RunStandUp();
  engine::Task<void> RunDropDown(std::function<void()> onFinished);
  // Restarts the stand-up at time 0 every frame for that long: the hero lies still.
  engine::Task<void> LieStill(double seconds);

  PlayerPresenter& player_;
};
