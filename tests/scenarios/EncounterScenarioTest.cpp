#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "DriverFixture.h"
#include "combat/CreatureContainer.h"
#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/scene/Object.h"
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
    Shot(*driver, "mimic_closed");
    WalkTo(*driver, slot, 2.f);
    Run(*driver, "wait 0.2");
    ASSERT_TRUE(Tappable(*driver, "MimicOpenButton"));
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

}  // namespace
