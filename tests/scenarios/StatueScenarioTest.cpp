#include <cmath>
#include <vector>

#include "scenarios/DriverFixture.h"
#include "services/ads/ADManager.h"
#include "world/island/IslandLayout.h"

namespace {

using nlohmann::json;

// A player at the statue's first upgrade: the quests before "32" are done (so "31" too), and the
// statue stands at level 1 with its info area open.
class Statue : public DriverFixture {
 protected:
  static std::unique_ptr<drive::Driver> AtTheFirstUpgrade(const std::string& constructions) {
    auto driver = MakeDriver(1, 0);
    if (Run(*driver, "pref QK.VW.QM.SFQI")["value"].is_null()) {
      const std::string ids =
          R"(["1","2","3","4","5","6","7","8","9","10","11","12","13","17","23","24","25","26","27","28","29","30","31","33","34"])";
      Run(*driver, "pref QK.VW.QM.SFQI " + ids);
      Run(*driver, "pref QK.VW.QM.SRFQI " + ids);
      Run(*driver, "pref QK.VW.QM.SFQIN 25");
      Run(*driver, "pref QK.VW.QM.SQV 4");
      Run(*driver, "pref QK.VW.CBS.RMK " + constructions);
    }
    Run(*driver, "wait 2");
    return driver;
  }
  static bool Showing(drive::Driver& driver, const std::string& name) {
    const json ui = Run(driver, "ui");
    for (const json& widget : ui["widgets"])
      if (widget["name"] == name || widget["text"] == name) return true;
    return false;
  }
  // A tutorial finger over the dialog's upgrade button (by goods or by video).
  static bool FingerOnUpgrade(drive::Driver& driver) {
    const json ui = Run(driver, "ui");
    std::vector<json> buttons, fingers;
    for (const json& widget : ui["widgets"]) {
      if (widget["name"] == "UpgradeButton" || widget["name"] == "UpgradeByAdButton")
        buttons.push_back(widget["rect"]);
      if (widget["name"] == "GuideFinger(Clone)") fingers.push_back(widget["rect"]);
    }
    for (const json& button : buttons)
      for (const json& finger : fingers) {
        const double x = finger[0].get<double>() + finger[2].get<double>() / 2;
        const double y = finger[1].get<double>() + finger[3].get<double>() / 2;
        if (std::abs(x - (button[0].get<double>() + button[2].get<double>() / 2)) < button[2].get<double>() &&
            std::abs(y - (button[1].get<double>() + button[3].get<double>() / 2)) <
                button[3].get<double>() * 1.5)
          return true;
      }
    return false;
  }
  static double Z(drive::Driver& driver) { return Run(driver, "state")["player"]["position"][2]; }
  static std::string Shot(const std::string& name) { return (ProfileDir() / name).string(); }

  static constexpr const char* kStatueAtOne = R"({"Statue": {"u_l": 1, "i_t_e": true, "c_g_t_d": null}})";
};

// At quest "13" the statue waits on its spot in front of home; twenty wood raise it.
TEST_F(Statue, IsRaisedWithTwentyWoodWhenTheQuestAsksForIt) {
  auto driver = MakeDriver(1, 12);
  Run(*driver, "wait 2");
  EXPECT_EQ(Construction(*driver, "Statue")["status"], "TriggerEnabled");
  Run(*driver, "give Wood 20");
  Run(*driver, "stick 0 1 4.1");
  Run(*driver, "wait 3");
  const json statue = Construction(*driver, "Statue");
  EXPECT_EQ(statue["level"], 1);
  EXPECT_EQ(statue["look"], "statue_1");
  EXPECT_TRUE(statue["shown"]);
  const json quest = Run(*driver, "state")["quest"];
  EXPECT_EQ(quest["id"], "13");
  EXPECT_EQ(quest["status"], "FinishedAndNeedObtainReward");
  EXPECT_EQ(Run(*driver, "state")["dialogs"], json::array()) << "no dialog before quest \"31\" enables it";
}

// The player walks up to the statue, pays four upgrades by touch and so completes its first tier:
// the bar fills, the dialog closes, the camera holds on the statue for a second (the player
// cannot walk meanwhile) and the statue stands in its second look. Level and look survive a kill.
TEST_F(Statue, ATierIsCompletedByTouchAndSurvivesARestart) {
  {
    auto driver = AtTheFirstUpgrade(kStatueAtOne);
    // The price of levels 2 to 5.
    Run(*driver, "give Wood 520");
    Run(*driver, "give Stone 377");
    Run(*driver, "give Coin 280");
    Run(*driver, "stick 0 1 5");
    EXPECT_EQ(Run(*driver, "state")["dialogs"], json::array({"StatueInfoDialog"}));
    EXPECT_TRUE(FingerOnUpgrade(*driver)) << "the first upgrade is pointed at";
    EXPECT_TRUE(Showing(*driver, "Lv.1"));
    Run(*driver, "shot " + Shot("statue-dialog.png"));

    for (int level = 2; level <= 4; ++level) {
      Run(*driver, "tap UpgradeButton");
      Run(*driver, "wait 0.4");
      EXPECT_EQ(Run(*driver, "state")["player"]["level"], level);
      EXPECT_TRUE(Showing(*driver, "Lv." + std::to_string(level)));
    }
    EXPECT_FALSE(FingerOnUpgrade(*driver)) << "the quest's step is done";
    EXPECT_EQ(Run(*driver, "state")["quest"]["status"], "FinishedAndNeedObtainReward");
    EXPECT_EQ(Construction(*driver, "Statue")["look"], "statue_1");

    Run(*driver, "tap UpgradeButton");
    Run(*driver, "wait 0.4");
    json state = Run(*driver, "state");
    EXPECT_EQ(state["player"]["level"], 5);
    EXPECT_EQ(state["dialogs"], json::array());
    EXPECT_EQ(Construction(*driver, "Statue")["look"], "statue_2");
    for (const char* goods : {"Wood", "Stone", "Coin"}) EXPECT_EQ(state["goods"].value(goods, 0), 0) << goods;
    Run(*driver, "shot " + Shot("statue-tier-2.png"));
    // The camera holds on the statue: the stick does nothing until it comes back.
    const double z = Z(*driver);
    Run(*driver, "stick 0 -1 0.3");
    EXPECT_NEAR(Z(*driver), z, 0.05);
    Run(*driver, "wait 0.6");
    Run(*driver, "stick 0 -1 0.5");
    EXPECT_LT(Z(*driver), z - 1);
    EXPECT_TRUE(Run(*driver, "state")["errors"].empty());
    Run(*driver, "background 5");
    Run(*driver, "kill");
  }
  auto driver = AtTheFirstUpgrade(kStatueAtOne);
  const json statue = Construction(*driver, "Statue");
  EXPECT_EQ(statue["level"], 5);
  EXPECT_EQ(statue["look"], "statue_2");
  EXPECT_EQ(Run(*driver, "state")["player"]["level"], 5);
  // Walking up again opens the dialog at the start of the new tier.
  Run(*driver, "stick 0 1 5");
  EXPECT_EQ(Run(*driver, "state")["dialogs"], json::array({"StatueInfoDialog"}));
  EXPECT_TRUE(Showing(*driver, "Lv.5"));
}

// Short of goods, the player watches a video to the end instead and the statue rises a level.
TEST_F(Statue, AVideoWatchedToTheEndUpgradesIt) {
  auto driver = AtTheFirstUpgrade(kStatueAtOne);
  TRVX::Ads::ADManager::Instance().Initialize(true);
  Run(*driver, "stick 0 1 5");
  EXPECT_FALSE(Showing(*driver, "UpgradeButton"));
  Run(*driver, "tap UpgradeByAdButton");
  Run(*driver, "wait 7");
  EXPECT_EQ(Run(*driver, "state")["player"]["level"], 2);
  EXPECT_TRUE(Showing(*driver, "Lv.2"));
  EXPECT_EQ(Construction(*driver, "Statue")["level"], 2);
}

// A relic dig has revealed the attack sculpture; the player brings its three pieces of debris to
// its spot, builds it and reads its board, and it is still built after a kill.
TEST_F(Statue, ASculptureIsBuiltWithDebrisAndShowsItsBonus) {
  const std::string revealed = R"({"Statue": {"u_l": 1, "i_t_e": true, "c_g_t_d": null}, )"
                               R"("AttackSculpture": {"u_l": 0, "i_t_e": false, "c_g_t_d": null}})";
  {
    auto driver = AtTheFirstUpgrade(revealed);
    json sculpture = Construction(*driver, "AttackSculpture");
    EXPECT_EQ(sculpture["status"], "TriggerEnabled");
    EXPECT_FALSE(sculpture["shown"]);
    EXPECT_EQ(Construction(*driver, "TreeSculpture")["status"], "NotDisplayed");
    Run(*driver, "give AttackSculptureDebris 3");
    // Its price board stands 3 m in front of the sculpture: walked onto from 6 m out.
    const engine::Vec3 spot = IslandLayout::Instance().Site("AttackSculpture").position;
    Run(*driver, "teleport " + std::to_string(spot.x) + " 0 " + std::to_string(spot.z - 6));
    Run(*driver, "wait 0.3");
    Run(*driver, "stick 0 1 0.7");
    Run(*driver, "wait 3");
    sculpture = Construction(*driver, "AttackSculpture");
    EXPECT_EQ(sculpture["status"], "Unlocked");
    EXPECT_EQ(sculpture["level"], 1);
    EXPECT_TRUE(sculpture["shown"]);
    EXPECT_EQ(sculpture["look"], "sculpture_attack_1");
    EXPECT_FALSE(Run(*driver, "state")["goods"].contains("AttackSculptureDebris"));
    // Its info area lies just in front of it.
    Run(*driver, "stick 0 1 0.3");
    Run(*driver, "wait 0.3");
    EXPECT_TRUE(Showing(*driver, "Sculpture of Might: +5% damage per level"));
    Run(*driver, "shot " + Shot("sculpture-board.png"));
    Run(*driver, "stick 0 -1 0.8");
    EXPECT_FALSE(Showing(*driver, "Sculpture of Might: +5% damage per level"));
    Run(*driver, "background 5");
    Run(*driver, "kill");
  }
  auto driver = AtTheFirstUpgrade(revealed);
  const json sculpture = Construction(*driver, "AttackSculpture");
  EXPECT_EQ(sculpture["status"], "Unlocked");
  EXPECT_EQ(sculpture["level"], 1);
  EXPECT_TRUE(Run(*driver, "state")["errors"].empty());
}

}  // namespace
