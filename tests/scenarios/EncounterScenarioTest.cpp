#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "DriverFixture.h"
#include "app/Game.h"
#include "combat/CreatureContainer.h"
#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/Context.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "foundation/sound/SoundPresenter.h"
#include "progression/goblin/CoinMonster.h"
#include "progression/goblin/CoinMonsterManager.h"
#include "progression/mimic/Mimic.h"
#include "progression/mimic/MimicHudPresenter.h"
#include "progression/mimic/MimicManager.h"
#include "shell/GameCenter.h"
#include "shell/data/Containers.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"
#include "world/terrain/TerrainManager.h"

// The world encounters played in the real game by stick and taps: a mimic on its slot and the
// coin goblins at their caves. With BRISKTOR_SHOT_DIR set, they are kept there as encounter_*.png.
namespace {

using nlohmann::json;

constexpr const char* kMimicSlot = "Mimic@-46.00,32.00";
// Caves on open meadow, free of camps, that the hero can come at from the north.
constexpr const char* kOpenCaves[] = {"Cave_2", "Cave_1", "Cave_7"};

class EncounterScenario : public DriverFixture {
 protected:
  static GameCenter& Root() { return *GameCenter::Instance(); }
  static PlayerPresenter& Hero() { return *Root().GetCreatureManager().Player(); }
  static MimicManager& Mimics() { return Root().GetTerrainManager().GetMimicManager(); }

  static void Shot(drive::Driver& driver, const std::string& name) {
    if (const char* dir = std::getenv("BRISKTOR_SHOT_DIR"))
      Run(driver, "shot " + (std::filesystem::path(dir) / ("encounter_" + name + ".png")).string());
  }

  // One push of the stick towards the point; false once the hero stands within `near` of it.
  static bool StepTowards(drive::Driver& driver, engine::Vec3 to, float near, float seconds = 0.2f) {
    const engine::Vec3 at = Hero().GetObject().Position();
    const engine::Vec2 d(to.x - at.x, to.z - at.z);
    if (glm::length(d) < near) return false;
    const engine::Vec2 dir = glm::normalize(d);
    Run(driver,
        "stick " + std::to_string(dir.x) + " " + std::to_string(dir.y) + " " + std::to_string(seconds));
    return true;
  }

  static void WalkTo(drive::Driver& driver, engine::Vec3 to, float near, int steps = 60) {
    for (int i = 0; i < steps && StepTowards(driver, to, near); ++i) {
    }
  }

  static bool Tappable(drive::Driver& driver, const std::string& name) {
    const json ui = Run(driver, "ui");
    for (const json& widget : ui["widgets"])
      if (widget["name"] == name && widget["tappable"].get<bool>()) return true;
    return false;
  }

  static CreatureContainer& Pool() { return *Containers::Instance()->GetCreatureContainer(); }

  static CoinMonster* GoblinAt(const std::string& cave) {
    const CoinMonsterCave* found = GameCenter::Instance()->GetCoinMonsterManager().CaveDict().Find(cave);
    return found ? found->monster.Get() : nullptr;
  }

  // Waits for the spawn ticks (the first 10 s in, then a roll every 120 s) until a goblin waits at one
  // of the open caves; gives its cave.
  static std::string WaitForGoblin(drive::Driver& driver) {
    for (int roll = 0; roll < 12; ++roll) {
      Run(driver, roll == 0 ? "wait 10.5" : "wait 120");
      for (const char* cave : kOpenCaves)
        if (GoblinAt(cave)) return cave;
    }
    return {};
  }

  // Walks at the goblin (from the north, so that the camera sees it) until it climbs out of its mound.
  static void WalkUntilOut(drive::Driver& driver, const CoinMonster& goblin) {
    for (int i = 0; i < 40 && !goblin.HasComeOut(); ++i)
      if (!StepTowards(driver, goblin.GetObject().Position(), 1.5f, 0.1f)) break;
  }
};

// The hero walks up to the chest, taps its button, and the warrior's sword takes it apart while
// it bites. Its loot arrives, it never comes back, not even after the app is killed and relaunched.
TEST_F(EncounterScenario, AMimicOpensToTheTouchBitesIsKilledAndStaysGoneAfterARelaunch) {
  const engine::Vec3 slot(-46, 0, 32);
  {
    auto driver = MakeDriver();
    Run(*driver, "wait 2");
    Run(*driver, "teleport -41 0 27");
    Run(*driver, "wait 1");
    Mimic* mimic = Mimics().PresenterOf(kMimicSlot);
    ASSERT_NE(mimic, nullptr) << "the slot's mimic stands once its cell is in view";
    EXPECT_FALSE(mimic->IsAwake());
    EXPECT_FALSE(Tappable(*driver, "MimicOpenButton")) << "the button waits for the hero to come close";
    WalkTo(*driver, slot, 2.f);
    Run(*driver, "wait 0.2");
    ASSERT_TRUE(Tappable(*driver, "MimicOpenButton"));
    Shot(*driver, "mimic_closed");
    EXPECT_TRUE(Mimics().Mimics().empty()) << "a sleeping mimic is nobody's target";

    // The hero has no weapon yet: the mimic bites and the hero takes it.
    const float hpBefore = Hero().Model()->HP;
    Run(*driver, "tap MimicOpenButton");
    EXPECT_TRUE(mimic->IsAwake());
    EXPECT_FALSE(mimic->Hud()->IsOpenBtnVisible());
    ASSERT_EQ(Mimics().Mimics().size(), 1u);
    Run(*driver, "wait 1.6");
    Shot(*driver, "mimic_open");
    EXPECT_EQ(mimic->Target(), &Hero().GetObject());
    EXPECT_LT(Hero().Model()->HP, hpBefore) << "it bites";

    // Out of reach it falls asleep again, and wakes only to the button.
    WalkTo(*driver, slot + engine::Vec3(6, 0, -6), 0.8f);
    Run(*driver, "wait 0.5");
    EXPECT_FALSE(mimic->IsAwake());
    EXPECT_TRUE(Mimics().Mimics().empty());

    // Now as a warrior with a good sword.
    Hero().ChangeTempCareerWeaponAndLevel(GameConstant::CareerType::Warrior, "Sword_3", 15);
    Run(*driver, "wait 0.3");
    WalkTo(*driver, slot, 2.f);
    Run(*driver, "wait 0.2");
    ASSERT_TRUE(Tappable(*driver, "MimicOpenButton"));
    const json before = Run(*driver, "state");
    Run(*driver, "tap MimicOpenButton");
    for (int i = 0; i < 60 && Mimics().PresenterOf(kMimicSlot); ++i) {
      Run(*driver, "wait 0.5");
      Hero().Model()->HP = Hero().Model()->MaxHP;  // the hero's life is not what is tried here
    }
    ASSERT_EQ(Mimics().PresenterOf(kMimicSlot), nullptr) << "killed";
    EXPECT_TRUE(Mimics().Mimics().empty());
    EXPECT_TRUE(Mimics().SaveModelDict().at(kMimicSlot).isOpened);
    EXPECT_EQ(Pool().PooledMimicCount(), 1u) << "back in the pool once";
    json state = Run(*driver, "state");
    EXPECT_EQ(state["goods"].value("WeaponLv1Stone", 0), before["goods"].value("WeaponLv1Stone", 0) + 2)
        << "the stones at once";
    EXPECT_EQ(state["goods"].value("Coin", 0), before["goods"].value("Coin", 0))
        << "the coins only on arrival";
    EXPECT_NE(std::find(state["dialogs"].begin(), state["dialogs"].end(), "SpecialLootInfoDialog"),
              state["dialogs"].end())
        << state["dialogs"].dump();
    Run(*driver, "wait 1.5");
    Shot(*driver, "mimic_loot");
    state = Run(*driver, "state");
    EXPECT_EQ(state["goods"].value("Coin", 0), before["goods"].value("Coin", 0) + 60);
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
    Run(*driver, "background 5");
    Run(*driver, "kill");
  }
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  Run(*driver, "teleport -43 0 29");
  Run(*driver, "wait 1.5");
  EXPECT_EQ(Mimics().PresenterOf(kMimicSlot), nullptr) << "a killed mimic stays gone";
  EXPECT_TRUE(Mimics().SaveModelDict().at(kMimicSlot).isOpened);
  EXPECT_FALSE(Tappable(*driver, "MimicOpenButton"));
  EXPECT_TRUE(Run(*driver, "state")["errors"].empty());
}

// Bitten to death by a mimic, the hero gets up where it fell and walks off: the mimic dozes off on
// its slot, still there to be fought, and the music, the time and the hero's combat state are as
// before the fight.
TEST_F(EncounterScenario, DyingToAMimicAndWalkingOffLeavesItAsleepAndTheGameAsItWas) {
  const engine::Vec3 slot(-46, 0, 32);
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  const engine::AudioClip* calm = SoundPresenter::Instance()->CurrentBGM();
  Run(*driver, "teleport -41 0 27");
  Run(*driver, "wait 1");
  WalkTo(*driver, slot, 2.f);
  Run(*driver, "wait 0.2");
  ASSERT_TRUE(Tappable(*driver, "MimicOpenButton"));
  Run(*driver, "tap MimicOpenButton");
  Run(*driver, "wait 2");
  EXPECT_TRUE(Hero().IsCombatStatus());
  for (int i = 0; i < 40 && Hero().IsAlive(); ++i) Run(*driver, "wait 1");
  ASSERT_FALSE(Hero().IsAlive()) << "the hero stood still in its reach";
  Run(*driver, "wait 1.5");
  Run(*driver, "tap ReviveButton");
  WalkTo(*driver, slot + engine::Vec3(8, 0, -8), 0.8f);
  Run(*driver, "wait 4");
  Mimic* mimic = Mimics().PresenterOf(kMimicSlot);
  ASSERT_NE(mimic, nullptr);
  EXPECT_FALSE(mimic->IsAwake());
  EXPECT_TRUE(Mimics().Mimics().empty());
  EXPECT_FALSE(Mimics().SaveModelDict().at(kMimicSlot).isOpened);
  EXPECT_TRUE(Hero().IsAlive());
  EXPECT_FALSE(Hero().IsCombatStatus());
  EXPECT_EQ(SoundPresenter::Instance()->CurrentBGM(), calm);
  EXPECT_FLOAT_EQ(driver->GetGame().Ctx().GetClock().Scale(), 1);
  const json state = Run(*driver, "state");
  EXPECT_TRUE(state["dialogs"].empty()) << state["dialogs"].dump();
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

TEST_F(EncounterScenario, ACoinGoblinShotByTheHunterRunsAndSpillsItsPurse) {
  auto driver = MakeDriver();
  const std::string caveID = WaitForGoblin(*driver);
  CoinMonster* goblin = GoblinAt(caveID);
  ASSERT_NE(goblin, nullptr);
  EXPECT_FALSE(goblin->IsAlive()) << "hidden in its mound";
  const engine::Vec3 cave = goblin->GetObject().Position();
  Hero().ChangeTempCareerWeaponAndLevel(GameConstant::CareerType::Hunter, "Bow_3", 15);
  Run(*driver, "teleport " + std::to_string(cave.x) + " 0 " + std::to_string(cave.z + 8));
  Run(*driver, "wait 1");
  EXPECT_FALSE(goblin->HasComeOut()) << "it waits for the hero to come within 5 m";
  Shot(*driver, "goblin_mound");
  WalkUntilOut(*driver, *goblin);
  ASSERT_TRUE(goblin->HasComeOut());
  Run(*driver, "wait 0.5");
  Shot(*driver, "goblin_appear");
  const int coinsBefore = Run(*driver, "state")["goods"].value("Coin", 0);
  const int purse = goblin->TotalCoin();
  EXPECT_GT(purse, 0);
  bool sawItRun = false;
  for (int i = 0; i < 60 && GoblinAt(caveID); ++i) {
    if (goblin->IsRunning() && !sawItRun) {
      sawItRun = true;
      Run(*driver, "wait 0.3");
      Shot(*driver, "goblin_running");
    }
    // After it: the bow reaches 7 m.
    if (goblin->IsAlive() && !StepTowards(*driver, goblin->GetObject().Position(), 5, 0.25f))
      Run(*driver, "wait 0.25");
    if (!goblin->IsAlive()) Run(*driver, "wait 0.25");
  }
  EXPECT_TRUE(sawItRun) << "a hit sends it running";
  ASSERT_EQ(GoblinAt(caveID), nullptr) << "handed back after its death";
  CoinMonsterManager& goblins = Root().GetCoinMonsterManager();
  const std::vector<CoinMonster*> active = goblins.ActiveCoinMonster();
  EXPECT_EQ(std::count(active.begin(), active.end(), goblin), 0);
  EXPECT_EQ(Pool().PooledCoinMonsterCount(goblin->ID), 1u);
  EXPECT_GT(goblins.CaveDict().Find(caveID)->refreshTime, Run(*driver, "state")["time"].get<double>() + 350)
      << "the cave rests six minutes";
  Run(*driver, "wait 1.5");
  const json state = Run(*driver, "state");
  const int gained = state["goods"].value("Coin", 0) - coinsBefore;
  EXPECT_GE(gained, purse + 1) << "the whole purse and at least a coin a hit";
  EXPECT_LE(gained, purse + purse * 3 / 10 + 12);
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

TEST_F(EncounterScenario, ACoinGoblinLeftAloneVanishesFifteenSecondsAfterComingOut) {
  auto driver = MakeDriver();
  const std::string caveID = WaitForGoblin(*driver);
  CoinMonster* goblin = GoblinAt(caveID);
  ASSERT_NE(goblin, nullptr);
  const engine::Vec3 cave = goblin->GetObject().Position();
  Run(*driver, "teleport " + std::to_string(cave.x) + " 0 " + std::to_string(cave.z + 8));
  Run(*driver, "wait 0.5");
  WalkUntilOut(*driver, *goblin);
  ASSERT_TRUE(goblin->HasComeOut());
  const double out = Run(*driver, "state")["time"].get<double>();
  const int coins = Run(*driver, "state")["goods"].value("Coin", 0);
  Run(*driver, "wait 1.5");
  EXPECT_TRUE(goblin->IsAlive()) << "out of its mound";
  EXPECT_EQ(goblin->CurrentAnim(), CoinMonster::IDLE);
  Shot(*driver, "goblin_out");
  Run(*driver, "wait " + std::to_string(out + 15.2 - Run(*driver, "state")["time"].get<double>()));
  EXPECT_FALSE(goblin->IsAlive());
  EXPECT_EQ(goblin->CurrentAnim(), CoinMonster::DISAPPEAR);
  Shot(*driver, "goblin_vanish");
  Run(*driver, "wait 1");
  EXPECT_EQ(GoblinAt(caveID), nullptr);
  CoinMonsterManager& goblins = Root().GetCoinMonsterManager();
  const std::vector<CoinMonster*> active = goblins.ActiveCoinMonster();
  EXPECT_EQ(std::count(active.begin(), active.end(), goblin), 0);
  EXPECT_EQ(Pool().PooledCoinMonsterCount(goblin->ID), 1u);
  EXPECT_NEAR(goblins.CaveDict().Find(caveID)->refreshTime, out + 15 + 0.7 + 360, 1);
  const json state = Run(*driver, "state");
  EXPECT_EQ(state["goods"].value("Coin", 0), coins) << "an escaped goblin pays nothing";
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

}  // namespace
