#pragma once
#include <functional>
#include <string>

#include "DriverFixture.h"
#include "combat/CreatureManager.h"
#include "combat/enemy/Enemy.h"
#include "combat/enemy/EnemyArea.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/scene/Object.h"
#include "shell/GameCenter.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"

// How a scenario moves the hero by the stick, as a player would.
namespace fight_moves {

inline void Stick(drive::Driver& driver, engine::Vec2 dir, float seconds) {
  const nlohmann::json answer = driver.Execute("stick " + std::to_string(dir.x) + " " +
                                               std::to_string(dir.y) + " " + std::to_string(seconds));
  EXPECT_TRUE(answer.value("ok", false)) << answer.dump();
}

// On a profile past the tutorial: the warrior's hat from its stand by the statue and a good sword,
// what a player has when the fights open.
inline void ArmAsWarrior(drive::Driver& driver) {
  for (const char* line : {"wait 2", "teleport -5.8 0 -5", "stick 0 1 0.5", "wait 1.5"})
    EXPECT_TRUE(driver.Execute(line).value("ok", false)) << line;
  CurrentPlayer()->ChangeWeapon(SOCenter::Instance().WeaponSoCenter().GetWeaponModel("Sword_3"));
  driver.Execute("wait 0.2");
}

// Fills the life of a hero still standing, for fights where the hero's life is not what is tried.
inline void FillLife() {
  PlayerPresenter* player = CurrentPlayer();
  if (player->IsAlive()) player->Model()->HP = player->Model()->MaxHP;
}

// Holds the stick in short touches with the life filled after each: in a crowd, two blows can
// land within a quarter of a second.
inline void StickAtFullLife(drive::Driver& driver, engine::Vec2 dir, float seconds) {
  for (float t = 0; t < seconds - 1e-3f; t += 0.05f) {
    Stick(driver, dir, 0.05f);
    FillLife();
  }
}

// Walks towards the point by the stick until the hero stands within `near` of it; with
// `fullLife`, through enemies that strike on the way.
inline void WalkTo(drive::Driver& driver, float x, float z, float near = 1.f, int steps = 40,
                   bool fullLife = false) {
  for (int i = 0; i < steps; ++i) {
    const engine::Vec3 at = CurrentPlayer()->GetObject().Position();
    const engine::Vec2 d(x - at.x, z - at.z);
    if (glm::length(d) < near) return;
    if (fullLife)
      StickAtFullLife(driver, glm::normalize(d), 0.25f);
    else
      Stick(driver, glm::normalize(d), 0.25f);
  }
}

// Waits frame by frame at full life: a boss and its escort together strike twice within half a
// second.
inline void WaitAtFullLife(drive::Driver& driver, float seconds) {
  FillLife();
  for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) {
    driver.RunFrames(1);
    FillLife();
  }
}

// The area's enemy that stands nearest to `at`; null in an empty area.
inline const Enemy* NearestEnemy(const EnemyArea& area, engine::Vec3 at) {
  const Enemy* nearest = nullptr;
  for (const Enemy* enemy : area.Enemies())
    if (!nearest ||
        glm::distance(enemy->GetObject().Position(), at) < glm::distance(nearest->GetObject().Position(), at))
      nearest = enemy;
  return nearest;
}

// Stands among the area's enemies, facing the nearest, until none is left; the hero's life is
// kept full, as it is not what is tried. `getBack` runs before each step, to walk a hero thrown
// out of a walled fight back in by the way in.
inline bool FightOut(drive::Driver& driver, const std::string& areaID, float seconds,
                     const std::function<void()>& getBack = {}) {
  CreatureManager& creatures = GameCenter::Instance()->GetCreatureManager();
  for (float t = 0; t < seconds; t += 0.5f) {
    EnemyArea* area = creatures.GetEnemyArea(areaID);
    if (!area || area->Enemies().empty()) return true;
    if (!creatures.Player()->IsAlive()) return false;
    if (getBack) getBack();
    const engine::Vec3 at = creatures.Player()->GetObject().Position();
    const engine::Vec3 to = NearestEnemy(*area, at)->GetObject().Position() - at;
    if (glm::length(glm::vec2(to.x, to.z)) > 1.6f) {
      Stick(driver, glm::normalize(engine::Vec2(to.x, to.z)), 0.2f);
      WaitAtFullLife(driver, 0.3f);
    } else {
      WaitAtFullLife(driver, 0.5f);  // the weapon swings by itself at whoever stands in reach
    }
  }
  return false;
}

}  // namespace fight_moves
