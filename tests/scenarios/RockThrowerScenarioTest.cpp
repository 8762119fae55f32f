/*
 * Brings the hero near a camp so its guards appear, leaves a single thrower active, and then
 * samples the hero's health and their distance until he is hurt or time runs out.
 */
#include <cstdlib>

#include "combat/CreatureManager.h"
#include "combat/enemy/Enemy.h"
#include "combat/enemy/EnemyModel.h"
#include "combat/player/PlayerPresenter.h"
#include "data/EnemySO.h"
#include "engine/scene/Object.h"
#include "scenarios/DriverFixture.h"
#include "shell/GameCenter.h"
#include "shell/data/PlayerModel.h"

namespace {

using nlohmann::json;

// The open camp at (-32, 36.2) keeps a rock thrower among its guards.
class RockThrower : public DriverFixture {};

TEST_F(RockThrower, TheOpenCampsThrowerLobsRocksThatHitTheHeroFromAfar) {
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  // The first stop is about 10 short of the camp's centre; the later one at z 31 is about 5 short
  // of it.
  Run(*driver, "teleport -32 0 26");
  Run(*driver, "wait 1");
  CreatureManager& creatures = GameCenter::Instance()->GetCreatureManager();
  Enemy* thrower = nullptr;
  for (Enemy* enemy : creatures.AllEnemies())
    if (enemy->Model() && enemy->Model()->MetaModel().PrefabName == "GoblinThrower") thrower = enemy;
  ASSERT_NE(thrower, nullptr) << "the camp's guards stand when the hero comes near";
  EXPECT_EQ(thrower->AreaID(), "OpenCamp_0_4");

  // The hero walks in and stands; every other guard is sent home, so only rocks can hurt.
  for (Enemy* enemy : creatures.AllEnemies())
    if (enemy != thrower) enemy->GetObject().SetActive(false);
  Run(*driver, "teleport -32 0 31");
  PlayerPresenter& hero = *creatures.Player();
  const float full = hero.Model()->HP;
  bool struck = false;
  float nearest = 1e9f;
  // At most 40 steps of 0.25, so 10 in all, ending at the first loss of health.
  for (int i = 0; i < 40 && !struck; ++i) {
    Run(*driver, "wait 0.25");
    // Sampled in the striking step too, so a thrower that closed in to hit would show here.
    nearest = std::min(nearest, glm::distance(thrower->GetObject().Position(), hero.GetObject().Position()));
    struck = hero.Model()->HP < full;
    // Reached after 1.75 of waiting, and only if no rock has struck in an earlier step.
    if (i == 6)
      if (const char* folder = std::getenv("BRISKTOR_SHOTS"))
        Run(*driver, "shot " + std::string(folder) + "/rock_thrower.png");
  }
  EXPECT_TRUE(struck) << "a rock lands on the hero";
  EXPECT_GT(nearest, 3.f) << "thrown from afar, not struck in reach";
}

}  // namespace
