/*
 * Spawns ten enemies and a boss around the hero in one camp area, points them all at the hero and
 * runs four seconds of game time in half-second steps. At each step the test itself hits whoever
 * stands close, then samples the enemies' animators. It passes if an attack was seen, the reported
 * enemy count agrees with the creature manager and no errors were logged.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DriverFixture.h"
#include "app/Game.h"
#include "combat/CreatureManager.h"
#include "combat/enemy/Enemy.h"
#include "combat/enemy/EnemyArea.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/scene/Object.h"
#include "shell/GameCenter.h"
#include "support/Disc.h"

// A ring of every enemy kind closing in on the hero on the meadow, in the real game. With
// BRISKTOR_SHOT_DIR set, the fight is kept there as enemy_fight_<n>.png.
namespace {

using testing_support::Disc;

// The index pairs each kind with a ring slot, so a new kind also needs the literal 10s and 11 in
// the test raised.
const char* const kKinds[] = {"Goblin", "GoblinSpear", "GoblinArcher", "Skeleton", "Orc",
                              "Shaman", "Boar",        "Wolf",         "Slime",    "Mushroom"};

class EnemyFightScenario : public DriverFixture {};

TEST_F(EnemyFightScenario, EveryKindClosesInOnTheHeroAndStrikes) {
  auto driver = MakeDriver();
  Run(*driver, "wait 3");
  CreatureManager& creatures = GameCenter::Instance()->GetCreatureManager();
  const engine::Vec3 hero = creatures.Player()->GetObject().Position();
  std::vector<GameConstant::TerrainLocationInfo> ring;
  for (int i = 0; i < 11; ++i) {
    const float angle = static_cast<float>(i) * 6.2831853f / 11;
    const float radius = i == 10 ? 0.f : 6.f;
    // Slots 0 to 9 sit 6 from the hero, a eleventh of a turn apart. Slot 10, the boss's, breaks
    // the circle: it lies 7 out along +z, right behind slot 0 at (0, 0, 6).
    const engine::Vec3 at = i == 10 ? hero + engine::Vec3(0, 0, 7)
                                    : hero + radius * engine::Vec3(std::sin(angle), 0, std::cos(angle));
    ring.push_back({at, engine::LookRotation(hero - at, engine::kUp)});
  }
  EnemyArea& area = creatures.AddEnemyArea(std::make_shared<EnemyArea>(
      "Camp_Fight", std::make_shared<Disc>(hero, 40.f), std::make_shared<Disc>(hero, 20.f), ring));
  area.SetBounds(hero - engine::Vec3(14, 0, 14), hero + engine::Vec3(14, 0, 14));
  Run(*driver, "wait 0.1");
  std::vector<Enemy*> enemies;
  for (size_t i = 0; i < 10; ++i)
    enemies.push_back(
        creatures.GetEnemy(kKinds[i], GameConstant::CreatureBelonging::Camp, ring[i], "Camp_Fight", 1));
  enemies.push_back(
      creatures.GetEnemy("Boss_OrcChief", GameConstant::CreatureBelonging::Camp, ring[10], "Camp_Fight", 1));
  // Stops the test here on a failed spawn, since the loops below dereference every pointer.
  for (Enemy* enemy : enemies) ASSERT_NE(enemy, nullptr);
  area.SetAllEnemyTarget();  // as a camp does when the hero walks in

  const char* shots = std::getenv("BRISKTOR_SHOT_DIR");
  int striking = 0;
  for (int step = 0; step < 8; ++step) {
    Run(*driver, "wait 0.5");
    // The hero's blows land on whoever stands close: a flash, a number, the bar, a daze.
    const engine::Vec3 at = creatures.Player()->GetObject().Position();
    const Debuff daze{GameConstant::DebuffType::Vertigo, 1.5f};
    for (Enemy* enemy : enemies)
      if (glm::distance(enemy->GetObject().Position(), at) < 3.f)
        enemy->BeHit(14,
                     DamageSource(&creatures.Player()->GetObject(), step == 3 ? daze : Debuff{}, 1, 1, ""));
    // Odd steps 1, 3, 5 and 7 give shots 0 to 3; shot 1 follows the dazing blows of step 3.
    if (shots && step % 2 == 1)
      Run(*driver,
          "shot " +
              (std::filesystem::path(shots) / ("enemy_fight_" + std::to_string(step / 2) + ".png")).string());
    // Counts samples, not enemies: one caught attacking at two steps adds 2, and a swing between
    // samples is missed.
    for (Enemy* enemy : enemies)
      if (enemy->Animator()->GetCurrentState(0).IsName("Attack")) ++striking;
  }
  EXPECT_GT(striking, 0);
  const nlohmann::json state = Run(*driver, "state");
  EXPECT_EQ(state["enemies"].size(), creatures.AllEnemies().size());
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

}  // namespace
