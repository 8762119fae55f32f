#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "DriverFixture.h"
#include "FightMoves.h"
#include "app/Game.h"
#include "combat/CreatureManager.h"
#include "combat/enemy/EnemyArea.h"
#include "drive/Driver.h"
#include "engine/assets/Assets.h"
#include "progression/relic/ExcavateDialog.h"
#include "progression/relic/RelicManager.h"
#include "progression/tower/Tower.h"
#include "progression/tower/TowerManager.h"
#include "progression/trial/EndlessTrial.h"
#include "progression/trial/EndlessTrialManager.h"
#include "shell/dialog/DialogManager.h"
#include "support/LateVillage.h"
#include "world/fog/FogManager.h"
#include "world/island/IslandData.h"
#include "world/island/IslandShape.h"

// The heaviest pictures of the game: the late village (every construction at its top level), every
// site from where a player comes up to it, and the fights at their fullest. Each stays within
// 150 draw calls and 150,000 triangles. With BRISKTOR_VIEW_LOG set the figures of every view are
// printed, and with BRISKTOR_SHOT_DIR set the pictures are kept there as view_*.png.
namespace {

using fight_moves::WalkTo;
using nlohmann::json;

constexpr int kMaxDrawCalls = 150;
constexpr int kMaxTriangles = 150000;

class ViewBudget : public DriverFixture {
 protected:
  static void BuildTheLateVillage(int finishedQuests = kTutorialQuestCount) {
    auto driver = MakeDriver(1, finishedQuests);
    Run(*driver, "wait 3");
    BuildLateVillage();
    Run(*driver, "quit");
  }

  void Look(drive::Driver& driver, const std::string& what) {
    const char* dir = std::getenv("BRISKTOR_SHOT_DIR");
    const std::filesystem::path file =
        dir ? std::filesystem::path(dir) / ("view_" + what + ".png") : ProfileDir() / "view.png";
    const json answer = Run(driver, "shot " + file.string());
    const int calls = answer["draw_calls"].get<int>(), triangles = answer["triangles"].get<int>();
    if (std::getenv("BRISKTOR_VIEW_LOG"))
      std::fprintf(stderr, "view %-28s %4d calls %7d triangles\n", what.c_str(), calls, triangles);
    EXPECT_LE(calls, kMaxDrawCalls) << what;
    EXPECT_LE(triangles, kMaxTriangles) << what;
    worstCalls_ = std::max(worstCalls_, calls);
    worstTriangles_ = std::max(worstTriangles_, triangles);
  }

  static void Teleport(drive::Driver& driver, engine::Vec3 at) {
    Run(driver, "teleport " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.z));
  }

  int worstCalls_ = 0;
  int worstTriangles_ = 0;
};

TEST_F(ViewBudget, TheLateVillageEverySiteAndTheFullestFightsStayWithinTheBudget) {
  BuildTheLateVillage();
  auto driver = MakeDriver();
  fight_moves::ArmAsWarrior(*driver);
  GameCenter& root = *GameCenter::Instance();
  root.GetFogManager().ClearAllFog();
  const IslandData data = IslandData::Load(driver->GetGame().Ctx().GetAssets());
  const IslandShape shape(data);
  for (const IslandData::Site& site : data.sites) {
    // A few steps short of the site, where a player coming up to it stands; a crossing is seen
    // from the ground at one of its ends.
    const float back = std::clamp(site.radius, 2.f, 6.f);
    const float yaw = glm::radians(site.yaw);
    const engine::Vec2 along = engine::Vec2(std::sin(yaw), std::cos(yaw)) * (site.span.x * 0.5f + 2);
    std::optional<engine::Vec3> at;
    for (const engine::Vec2 p :
         {site.position - engine::Vec2(0, back), site.position, site.position - along, site.position + along})
      if (const std::optional<float> ground = shape.GroundHeight(p)) {
        at = engine::Vec3(p.x, *ground, p.y);
        break;
      }
    ASSERT_TRUE(at) << site.name << " has no ground to stand on near it";
    Teleport(*driver, *at);
    Run(*driver, "wait 2");
    Look(*driver, site.name);
  }
  // Riding through the village.
  Teleport(*driver, {0, 0, -8});
  Run(*driver, "wait 1");
  Run(*driver, "tap RidingButton");
  Run(*driver, "stick 0 1 1.5");
  Look(*driver, "riding");
  Run(*driver, "tap RidingButton");

  // Walking round the village may have put another hat on the hero: back to the warrior's.
  fight_moves::ArmAsWarrior(*driver);
  ASSERT_EQ(Run(*driver, "state")["player"]["career"], "Warrior");

  // Each boss arena with its boss and escort hunting the hero, seen from inside the gate.
  for (const char* arena : {"Arena_1", "Arena_2", "Arena_3"}) {
    const IslandData::Site& site = *std::find_if(data.sites.begin(), data.sites.end(),
                                                 [&](const IslandData::Site& s) { return s.name == arena; });
    const float yaw = glm::radians(site.yaw);
    const engine::Vec2 out(std::sin(yaw), std::cos(yaw));
    const engine::Vec2 before = site.position + out * 15.f, inside = site.position + out * 7.f;
    Teleport(*driver, {before.x, shape.GroundHeight(before).value_or(site.y.value_or(0)), before.y});
    Run(*driver, "wait 1");
    WalkTo(*driver, inside.x, inside.y, 1.f, 40, true);
    fight_moves::WaitAtFullLife(*driver, 2);
    Look(*driver, std::string(arena) + "_fight");
  }

  // The highlands camp's first waves behind its shut gate.
  Run(*driver, "teleport 79 8 59.5");
  Run(*driver, "wait 1.5");
  WalkTo(*driver, 79, 66, 1.f, 40, true);
  for (int i = 0; i < 3; ++i) {
    fight_moves::WaitAtFullLife(*driver, 3);
    Look(*driver, "camp_wave");
  }

  // The highlands tower's defence, from its three caves.
  Tower& tower = *root.GetTowerManager().TowerDict().Find("Tower_2")->Get();
  const engine::Vec3 middle = tower.GetObject().Position();
  Teleport(*driver, {middle.x, middle.y, middle.z - 9});
  Run(*driver, "wait 1");
  WalkTo(*driver, middle.x, middle.z - 3.2f, 0.6f);
  Run(*driver, "wait 3.5");
  ASSERT_TRUE(tower.IsFighting());
  for (int i = 0; i < 6 && tower.IsFighting(); ++i) {
    fight_moves::WaitAtFullLife(*driver, 5);
    Look(*driver, "tower_fight");
  }
  Teleport(*driver, {0, 0, -8});
  Run(*driver, "wait 8");

  // The trial's last wave with its boss.
  Run(*driver, "teleport 154.5 8 101");
  Run(*driver, "wait 1.5");
  WalkTo(*driver, 166, 102, 1.5f, 60);
  Run(*driver, "wait 1");
  EndlessTrial* trial = root.GetEndlessTrialManager().GetEndlessTrial();
  ASSERT_TRUE(trial && trial->CurrentState() == EndlessTrial::State::Trialing);
  const int last =
      static_cast<int>(SOCenter::Instance().EndlessTrailSOCenter().EndlessTrailMetaModel.Waves.size()) - 1;
  if (EnemyArea* area = trial->GetEnemyArea()) area->ClearEnemy();
  trial->StartTrial(last);
  // Held in the middle of the ring, where the enemies come to the sword, until a blow throws the
  // hero out or the wave is won.
  bool bossSeen = false;
  for (int i = 0;
       i < 240 && trial->CurrentState() == EndlessTrial::State::Trialing && trial->CurrentWaveIndex() == last;
       ++i) {
    const engine::Vec3 at = root.GetCreatureManager().Player()->GetObject().Position();
    if (glm::distance(engine::Vec2(at.x, at.z), engine::Vec2(166, 102)) > 1.5f)
      WalkTo(*driver, 166, 102, 1.f, 8, true);
    fight_moves::WaitAtFullLife(*driver, 0.5f);
    // The boss brought in while the crowd is at its thickest: the heaviest picture the trial shows.
    if (i == 10) trial->GenBoss();
    if (trial->Boss()) bossSeen = true;
    if (i % 4 == 3) Look(*driver, trial->Boss() ? "trial_boss" : "trial_last_wave");
  }
  EXPECT_TRUE(bossSeen);
  if (std::getenv("BRISKTOR_VIEW_LOG"))
    std::fprintf(stderr, "worst view: %d draw calls, %d triangles\n", worstCalls_, worstTriangles_);
}

// A dig's close view looks out along the ground. Come at from the village, it looks across the
// whole late village: the heaviest picture a player gets there.
TEST_F(ViewBudget, EveryDigsCloseViewFromTheVillageSideStaysWithinTheBudget) {
  BuildTheLateVillage(RelicManager::kFirstQuestIndex);
  const engine::Vec2 village(0, -8);
  int digs = 0;
  for (size_t i = 0;; ++i) {
    // Each dig on a fresh launch, as a player comes to it from a walk, not from the last dig.
    auto driver = MakeDriver(1, RelicManager::kFirstQuestIndex);
    Run(*driver, "wait 2");
    GameCenter::Instance()->GetFogManager().ClearAllFog();
    const IslandData data = IslandData::Load(driver->GetGame().Ctx().GetAssets());
    std::vector<IslandData::Site> relics;
    std::copy_if(data.sites.begin(), data.sites.end(), std::back_inserter(relics),
                 [](const IslandData::Site& site) { return site.kind == DynamicLoadingType::Relic; });
    if (i == relics.size()) break;
    const IslandData::Site& site = relics[i];
    const IslandShape shape(data);
    // From the village's side; where a tree or a rock stands in that way, from another side.
    const engine::Vec2 toVillage = glm::normalize(village - site.position);
    for (const engine::Vec2 from : {toVillage, engine::Vec2(0, 1), engine::Vec2(1, 0), engine::Vec2(-1, 0)}) {
      if (DialogManager::IsDialogShowing<ExcavateDialog>()) break;
      const engine::Vec2 start = site.position + from * 3.f;
      Teleport(*driver, {start.x, shape.GroundHeight(start).value_or(0), start.y});
      Run(*driver, "wait 1");
      // A hero set upon by a nearby camp's guards does not kneel: the player fights them first.
      for (const auto& [id, area] : GameCenter::Instance()->GetCreatureManager().EnemyAreas())
        area->ClearEnemy();
      // Onto the mound by the stick, until the hero kneels and the dig's dialog comes up.
      for (int step = 0; step < 30 && !DialogManager::IsDialogShowing<ExcavateDialog>(); ++step)
        Run(*driver, "stick " + std::to_string(-from.x) + " " + std::to_string(-from.y) + " 0.1");
      Run(*driver, "wait 3");
    }
    ASSERT_TRUE(DialogManager::IsDialogShowing<ExcavateDialog>()) << site.name;
    Look(*driver, site.name + "_dig");
    ++digs;
    Run(*driver, "quit");
  }
  EXPECT_GT(digs, 0);
}

}  // namespace
