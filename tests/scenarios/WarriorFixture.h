#pragma once
#include <string>

#include "DriverFixture.h"
#include "FightMoves.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"

// Fights played by touch: the hero as a warrior with a good sword, walked about by the stick.
class WarriorFixture : public DriverFixture {
 protected:
  // On a profile past the tutorial, a warrior with a sword: what a player has when the camps open.
  static void Prepare(drive::Driver& driver) {
    fight_moves::ArmAsWarrior(driver);
    ASSERT_TRUE(GameCenter::Instance()->GetQuestsManager().earlyAccessFinished);
  }

  static void WalkTo(drive::Driver& driver, float x, float z, float near = 1.f, int steps = 40) {
    fight_moves::WalkTo(driver, x, z, near, steps);
  }
};
