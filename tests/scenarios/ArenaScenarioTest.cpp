#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "DriverFixture.h"
#include "FightMoves.h"
#include "combat/enemy/EnemyModel.h"
#include "data/EnemySO.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/TimeManager.h"
#include "foundation/sound/SoundPresenter.h"
#include "progression/arena/ArenaManager.h"
#include "progression/arena/ArenaPresenter.h"
#include "shell/camera/CameraHelper.h"
#include "shell/camera/CameraPresenter.h"
#include "world/fog/FogManager.h"
#include "world/island/IslandLayout.h"

// The boss arenas played in the real game: the hero walks in by the stick and fights the boar king
// and its escort with a sword. With BRISKTOR_SHOT_DIR set, the arena and the fight are kept there
// as arena_*.png.
namespace {

using fight_moves::FightOut;
using fight_moves::WalkTo;
using nlohmann::json;

constexpr const char* kArena = "Arena_1";

class ArenaScenario : public DriverFixture {
 protected:
  static void Shot(drive::Driver& driver, const std::string& name) {
    if (const char* dir = std::getenv("BRISKTOR_SHOT_DIR"))
      Run(driver, "shot " + (std::filesystem::path(dir) / ("arena_" + name + ".png")).string());
  }
  static bool Showing(const json& state, const std::string& dialog) {
    return std::find(state["dialogs"].begin(), state["dialogs"].end(), dialog) != state["dialogs"].end();
  }
  // A point on the line through the arena's gate, `metres` out from its middle.
  static engine::Vec3 OnGateLine(float metres, const char* arena = kArena) {
    const IslandSite& site = IslandLayout::Instance().Site(arena);
    const float yaw = glm::radians(site.yaw);
    return site.position + engine::Vec3(std::sin(yaw), 0, std::cos(yaw)) * metres;
  }
  // From before the gate, by the stick, through it onto the floor, `metres` from its middle.
  // In the fight (`fullLife`), the hero's life is kept full on the way back in.
  static void WalkIn(drive::Driver& driver, float metres = 8, bool fromAfar = true, bool fullLife = false) {
    const engine::Vec3 before = OnGateLine(fromAfar ? 17 : 13);
    if (fromAfar) {
      Run(driver, "teleport " + std::to_string(before.x) + " 0 " + std::to_string(before.z));
      Run(driver, "wait 1");
    }
    WalkTo(driver, before.x, before.z, 1.f, 40, fullLife);
    const engine::Vec3 inside = OnGateLine(metres);
    WalkTo(driver, inside.x, inside.z, 1.f, 40, fullLife);
  }
  static GameCenter& Root() { return *GameCenter::Instance(); }
  // What a player sees and hears away from any fight.
  static void ExpectCalm(drive::Driver& driver) {
    Run(driver, "wait 3");
    EXPECT_FLOAT_EQ(Root().GetTimeManager().CurrentTimeScale(), 1);
    const CameraPresenter* rig = CameraHelper::Presenter();
    ASSERT_NE(rig, nullptr);
    EXPECT_FLOAT_EQ(rig->FollowRate(), 1);
    EXPECT_EQ(rig->RelativelyPosition(), CameraHelper::RelativelyPositionNormal);
    EXPECT_TRUE(CameraHelper::UICamera() && CameraHelper::UICamera()->ActiveInHierarchy()) << "HUD shown";
    const SoundPresenter* music = SoundPresenter::Instance();
    ASSERT_TRUE(music && music->CurrentBGM());
    EXPECT_EQ(music->CurrentBGM()->Key(), "Forest");
    EXPECT_FALSE(Root().GetCreatureManager().Player()->IsInArena());
    const json state = Run(driver, "state");
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
  }
};

TEST_F(ArenaScenario, TheBoarKingFallsToTheTouchAndStaysBeatenAfterTheAppIsKilled) {
  {
    auto driver = MakeDriver();
    // The statue raised as far as a player has it when the chain leads to the boss.
    Run(*driver, R"(pref QK.VW.CBS.RMK {"Statue": {"u_l": 12, "i_t_e": true, "c_g_t_d": null}})");
    fight_moves::ArmAsWarrior(*driver);
    EXPECT_EQ(Run(*driver, "state")["player"]["level"], 12);
    EXPECT_FALSE(Root().GetArenaManager().IsArenaFinished(kArena));
    const engine::Vec3 outside = OnGateLine(15);
    Run(*driver, "teleport " + std::to_string(outside.x) + " 0 " + std::to_string(outside.z));
    Run(*driver, "wait 1.5");
    Shot(*driver, "gate");
    WalkIn(*driver);
    json state = Run(*driver, "state");
    EXPECT_FALSE(Showing(state, "BossComingDialog")) << "the boss warning is the trial's";
    EXPECT_TRUE(Root().GetCreatureManager().Player()->IsInArena());
    const EnemyArea* area = Root().GetCreatureManager().GetEnemyArea(kArena);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->Enemies().size(), 5u) << "the boss and its escort";
    EXPECT_EQ(SoundPresenter::Instance()->CurrentBGM()->Key(), "CampBGM");
    Run(*driver, "wait 0.3");
    EXPECT_GT(CameraHelper::Presenter()->RelativelyPosition().y, CameraHelper::RelativelyPositionNormal.y + 3)
        << "the arena's wider view";
    Shot(*driver, "fight");
    const bool won = FightOut(*driver, kArena, 240, [&] {
      // Knocked out through the gate: back in the way a player would come.
      if (!Root().GetCreatureManager().Player()->IsInArena()) WalkIn(*driver, 7, false, true);
    });
    if (!won) Shot(*driver, "stuck");
    ASSERT_TRUE(won) << Run(*driver, "state").dump();
    EXPECT_TRUE(Root().GetArenaManager().IsArenaFinished(kArena));
    EXPECT_EQ(Root().GetCreatureManager().GetEnemyArea(kArena), nullptr);
    Run(*driver, "wait 1");
    Shot(*driver, "cleared");
    ExpectCalm(*driver);
    // The clear is stored with the game's save pass, as going to the background runs it.
    Run(*driver, "background 1");
    Run(*driver, "kill");
  }
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  EXPECT_TRUE(Root().GetArenaManager().IsArenaFinished(kArena));
  WalkIn(*driver);
  Run(*driver, "wait 1");
  const json state = Run(*driver, "state");
  for (const json& enemy : state["enemies"]) EXPECT_NE(enemy["area"], kArena) << enemy.dump();
  EXPECT_FALSE(Showing(state, "BossComingDialog"));
  EXPECT_FALSE(Root().GetCreatureManager().Player()->IsInArena());
}

TEST_F(ArenaScenario, DyingOrGoingToTheBackgroundMidFightLeavesTheGameAsItWas) {
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  // An unarmed hero in the arena: the boss fights back.
  WalkIn(*driver);
  ASSERT_TRUE(Root().GetCreatureManager().Player()->IsInArena());
  Run(*driver, "background 30");
  EXPECT_TRUE(Root().GetCreatureManager().Player()->IsInArena()) << "the fight goes on";
  EXPECT_FLOAT_EQ(Root().GetTimeManager().CurrentTimeScale(), 1);
  json state;
  for (int i = 0; i < 60; ++i) {
    state = Run(*driver, "state");
    if (Showing(state, "GameOverDialog")) break;
    // Thrown out through the gate, the hero goes back in.
    if (!Root().GetCreatureManager().Player()->IsInArena()) WalkIn(*driver, 6, false);
    Run(*driver, "wait 1");
  }
  ASSERT_TRUE(Showing(state, "GameOverDialog")) << "the boss won";
  EXPECT_LT(Root().GetTimeManager().CurrentTimeScale(), 1) << "slow motion while dead";
  Run(*driver, "wait 5");
  Run(*driver, "tap HomeButton");
  ExpectCalm(*driver);
  EXPECT_FALSE(Root().GetArenaManager().IsArenaFinished(kArena));
  EXPECT_TRUE(Root().GetCreatureManager().GetEnemyArea(kArena)->Enemies().empty()) << "gone once far";
  // Walked in again and out of the gate alive: the view and the music come back too.
  WalkIn(*driver);
  EXPECT_EQ(Root().GetCreatureManager().GetEnemyArea(kArena)->Enemies().size(), 5u) << "whole again";
  const engine::Vec3 out = OnGateLine(20);
  WalkTo(*driver, out.x, out.z, 1.5f);
  ExpectCalm(*driver);
}

// The boar king's charge rams a hero who stands against the low south wall: neither the ram nor
// the knock-back of the charge's hit may carry the hero out over it.
TEST_F(ArenaScenario, TheBoarKingsChargeStopsAtTheWall) {
  auto driver = MakeDriver();
  fight_moves::ArmAsWarrior(*driver);
  WalkIn(*driver);
  ASSERT_TRUE(Root().GetCreatureManager().Player()->IsInArena());
  const IslandSite& site = IslandLayout::Instance().Site(kArena);
  const engine::Quat turn = glm::angleAxis(glm::radians(site.yaw), engine::kUp);
  // The arena's own frame: the south wall's segment stands 11.1 m out at local (-11.09, -2.63).
  const auto local = [&](float x, float z) { return site.position + turn * engine::Vec3(x, 0, z); };
  const engine::Vec3 wallSide = local(-10.2f, -2.4f);
  const engine::Vec3 charger = local(-5.f, -1.2f);
  Enemy* boss = Root().GetCreatureManager().GetEnemyArea(kArena)->Enemies().front();
  ASSERT_EQ(boss->Model()->MetaModel().PrefabName, "Boss_BoarKing");
  PlayerPresenter* hero = Root().GetCreatureManager().Player();
  float farthest = 0;
  for (int round = 0; round < 3; ++round) {
    Run(*driver, "teleport " + std::to_string(wallSide.x) + " 0 " + std::to_string(wallSide.z));
    boss->Rigidbody()->SetPosition(charger + engine::Vec3(0, wallSide.y, 0));
    Run(*driver, "wait 0.1");
    boss->GetObject().SetRotation(engine::LookRotation(engine::SafeNormalize(engine::Vec3(
        hero->GetObject().Position().x - charger.x, 0, hero->GetObject().Position().z - charger.z))));
    boss->Rush("8_0.5");
    for (int frame = 0; frame < 60; ++frame) {
      if (frame == 31) boss->FireSingleSegment("1_1");
      driver->RunFrames(1);
      fight_moves::FillLife();
      const engine::Vec3 at = hero->GetObject().Position();
      farthest =
          std::max(farthest, glm::length(engine::Vec2(at.x - site.position.x, at.z - site.position.z)));
    }
  }
  EXPECT_LT(farthest, 10.8f) << "carried out over the wall";
  // Knocked back straight at the wall by a blow from the middle: the hero stays inside.
  farthest = 0;
  Run(*driver, "teleport " + std::to_string(wallSide.x) + " 0 " + std::to_string(wallSide.z));
  Run(*driver, "wait 0.1");
  boss->Rigidbody()->SetPosition(local(-8.f, -1.9f) + engine::Vec3(0, wallSide.y, 0));
  hero->GetDebuff({GameConstant::DebuffType::BeatOff, 0.5f}, &boss->GetObject());
  for (int frame = 0; frame < 40; ++frame) {
    driver->RunFrames(1);
    fight_moves::FillLife();
    const engine::Vec3 at = hero->GetObject().Position();
    farthest = std::max(farthest, glm::length(engine::Vec2(at.x - site.position.x, at.z - site.position.z)));
  }
  EXPECT_LT(farthest, 10.8f) << "knocked out over the wall";
}

TEST_F(ArenaScenario, EachArenaStandsWalledOnTheIslandWithItsBossInViewFromOutside) {
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  Root().GetFogManager().ClearAllFog();
  const std::pair<const char*, const char*> arenas[] = {
      {"Arena_1", "Boss_BoarKing"}, {"Arena_2", "Boss_Stoneman"}, {"Arena_3", "Boss_OrcChief"}};
  for (const auto& [arena, boss] : arenas) {
    SCOPED_TRACE(arena);
    // South of the wall, with the whole ring in view.
    const engine::Vec3 before = IslandLayout::Instance().Site(arena).position - engine::Vec3(0, 0, 14);
    Run(*driver, "teleport " + std::to_string(before.x) + " " + std::to_string(before.y) + " " +
                     std::to_string(before.z));
    Run(*driver, "wait 2");
    const EnemyArea* area = Root().GetCreatureManager().GetEnemyArea(arena);
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->Enemies().size(), 5u) << "in view, the boss and its escort stand";
    EXPECT_EQ(area->Enemies().front()->Model()->MetaModel().PrefabName, boss);
    EXPECT_FALSE(Root().GetCreatureManager().Player()->IsInArena());
    EXPECT_NE(Root().GetArenaManager().GetArenaPos(arena), engine::Vec3(0));
    Shot(*driver, std::string("site_") + arena);
  }
  const json state = Run(*driver, "state");
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

}  // namespace
