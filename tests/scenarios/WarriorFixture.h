#pragma once
#include <string>

#include "DriverFixture.h"
#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/scene/Object.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"
#include "shell/data/SOCenter.h"

// Fights played by touch: the hero as a warrior with a good sword, walked about by the stick.
class WarriorFixture : public DriverFixture {
 protected:
  // On a profile past the tutorial, a warrior with a sword: what a player has when the camps open.
  static void Prepare(drive::Driver& driver) {
    Run(driver, "wait 2");
    GameCenter& root = *GameCenter::Instance();
    ASSERT_TRUE(root.GetQuestsManager().earlyAccessFinished);
    // The warrior's hat from its stand by the statue.
    Run(driver, "teleport -5.8 0 -5");
    Run(driver, "stick 0 1 0.5");
    Run(driver, "wait 1.5");
    PlayerPresenter& player = *root.GetCreatureManager().Player();
    player.ChangeWeapon(SOCenter::Instance().WeaponSoCenter().GetWeaponModel("Sword_3"));
    Run(driver, "wait 0.2");
  }

  // Walks towards the point by the stick until the hero stands within `near` of it.
  static void WalkTo(drive::Driver& driver, float x, float z, float near = 1.f, int steps = 40) {
    for (int i = 0; i < steps; ++i) {
      const engine::Vec3 at = GameCenter::Instance()->GetCreatureManager().Player()->GetObject().Position();
      const engine::Vec2 d(x - at.x, z - at.z);
      if (glm::length(d) < near) return;
      const engine::Vec2 dir = glm::normalize(d);
      Run(driver, "stick " + std::to_string(dir.x) + " " + std::to_string(dir.y) + " 0.25");
    }
  }
};
