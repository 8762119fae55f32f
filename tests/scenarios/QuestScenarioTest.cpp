/*
 * Checks how quest progress is stored and picked up again by launching the game twice on one
 * profile. In each test an inner block holds the first driver, so that game is gone before the
 * second one starts. The tests then compare the driver's state report and stored preferences
 * across the two launches: an unfinished prologue begins again, a claimed quest stays claimed, and
 * finished quests written straight into the preferences bring their scenery with them.
 */
#include "scenarios/DriverFixture.h"

#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"
#include "shell/data/QuestSOCenter.h"
#include "shell/data/SOCenter.h"
#include "world/loot/LootPresenter.h"
#include "world/loot/LootsManager.h"

namespace {

using nlohmann::json;

class QuestChain : public DriverFixture {
 protected:
  // Height gets a wider margin than the ground position, 0.3 against 0.05.
  static void ExpectAt(const json& state, float x, float y, float z) {
    const auto at = state["player"]["position"].get<std::vector<float>>();
    EXPECT_NEAR(at[0], x, 0.05f);
    EXPECT_NEAR(at[1], y, 0.3f);
    EXPECT_NEAR(at[2], z, 0.05f);
  }
  // An unknown id gives a null json; reading its status then yields null, so a comparison with a
  // status name fails instead of throwing.
  static json Construction(const json& state, const std::string& id) {
    for (const json& entry : state["constructions"])
      if (entry["id"] == id) return entry;
    return nullptr;
  }
  // The list of loots may hold empty entries, which are skipped.
  static int LyingWood() {
    int count = 0;
    for (const auto& loot : GameCenter::Instance()->GetLootsManager().AllLoots())
      if (loot && loot->GoodsType == GoodsType::Wood) ++count;
    return count;
  }
};

TEST_F(QuestChain, AFreshProfileStartsThePrologueAndALaunchBeforeTheFightStartsItAgain) {
  {
    auto driver = MakeDriver(1, 0);
    Run(*driver, "wait 10");
    const json state = Run(*driver, "state");
    ExpectAt(state, -45, 11.64f, 155.3f);
    EXPECT_EQ(state["player"]["career"], "Hunter");
    EXPECT_EQ(state["player"]["weapon"], "Bow_1");
    EXPECT_EQ(state["player"]["level"], 15);
    EXPECT_EQ(state["quest"]["id"], "2") << "the fly-in played";
    EXPECT_EQ(state["quest"]["status"], "Doing");
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
    Run(*driver, "quit");
  }
  auto driver = MakeDriver(1, 0);
  // Read before the first wait, so it shows what the earlier launch left: quest 1 is still listed
  // although quest 2 had begun. After one wait the current quest is 1 again.
  EXPECT_EQ(Run(*driver, "pref QK.VW.QM.SFQI")["value"], R"(["1"])");
  Run(*driver, "wait 1");
  EXPECT_EQ(Run(*driver, "pref QK.VW.QM.camera_move_1")["value"], "0") << "the fly-in plays again";
  const json state = Run(*driver, "state");
  EXPECT_EQ(state["quest"]["id"], "1");
  ExpectAt(state, -45, 11.64f, 155.3f);
}

TEST_F(QuestChain, PastThePrologueTheHeroStartsAtHomeAndProgressSurvivesARelaunch) {
  {
    auto driver = MakeDriver();
    Run(*driver, "wait 2.5");
    json state = Run(*driver, "state");
    ExpectAt(state, 0, 0, -8);
    EXPECT_EQ(state["player"]["career"], "None");
    // The total comes from the quest table itself, so added rows do not break the comparison. The
    // index counts from zero: quest 9 sits at 8, and quest 10 at 9 after the relaunch.
    const auto rows = SOCenter::Instance().QuestSoCenter().QuestMetaModels.Size();
    EXPECT_EQ(state["quest"], (json{{"id", "9"},
                                    {"index", 8},
                                    {"total", rows},
                                    {"progress", 0},
                                    {"target", 9},
                                    {"status", "Doing"}}));
    // As many pieces lie about as the quest's target asks for.
    EXPECT_EQ(LyingWood(), 9);

    Run(*driver, "give Wood 9");
    // Short enough to catch the quest finished but unclaimed, before the next one takes over.
    Run(*driver, "wait 0.2");
    state = Run(*driver, "state");
    EXPECT_EQ(state["quest"]["id"], "9");
    EXPECT_EQ(state["quest"]["status"], "FinishedAndNeedObtainReward");
    EXPECT_EQ(Construction(state, "WorkerHouse")["status"], "NotDisplayed") << "revealed only once claimed";
    // This call does work besides being checked: it claims quest 9, and the quest, house and coin
    // checks after the next wait depend on it.
    ASSERT_TRUE(GameCenter::Instance()->GetQuestsManager().QuestModelRewarded("9"));
    Run(*driver, "wait 0.2");
    state = Run(*driver, "state");
    EXPECT_EQ(state["quest"]["id"], "10");
    EXPECT_EQ(Construction(state, "WorkerHouse")["status"], "TriggerEnabled");
    EXPECT_EQ(state["goods"]["Coin"], 10);
    Run(*driver, "quit");
  }
  auto driver = MakeDriver();
  Run(*driver, "wait 2.5");
  const json state = Run(*driver, "state");
  EXPECT_EQ(state["quest"]["id"], "10");
  EXPECT_EQ(state["quest"]["index"], 9);
  EXPECT_EQ(Construction(state, "WorkerHouse")["status"], "TriggerEnabled");
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

// The first boss beaten, its banners stand behind the statue, and they stay after a relaunch.
TEST_F(QuestChain, TheFirstBeatenBossLeavesItsBannersBehindTheStatue) {
  // Looks the object up afresh on each call, because the second launch builds its own world and a
  // pointer from the first would dangle.
  const auto banners = [](drive::Driver& driver) {
    return driver.GetGame().Ctx().GetWorld().FindByPath("TrophyBanners");
  };
  std::vector<std::string> ids;
  {
    auto driver = MakeDriver();
    Run(*driver, "wait 1");
    ASSERT_NE(banners(*driver), nullptr);
    EXPECT_FALSE(banners(*driver)->ActiveSelf());
    // The id is stored before the test for the boss quest, so the list includes that quest and
    // ends with it.
    for (const auto& [id, row] : SOCenter::Instance().QuestSoCenter().QuestMetaModels) {
      ids.push_back(id);
      if (id == QuestsManager::QuestItemModel::SpecialQuestIDKey::HAS_FIRST_CLEARED_BOSS) break;
    }
    Run(*driver, "kill");
  }
  auto driver = MakeDriver();
  const std::string finished = json(ids).dump();
  // Written before the first wait, so the game's first steps already see them. The three values
  // must agree: the same ids twice, then their count.
  Run(*driver, "pref QK.VW.QM.SFQI " + finished);
  Run(*driver, "pref QK.VW.QM.SRFQI " + finished);
  Run(*driver, "pref QK.VW.QM.SFQIN " + std::to_string(ids.size()));
  Run(*driver, "wait 1");
  ASSERT_NE(banners(*driver), nullptr);
  EXPECT_TRUE(banners(*driver)->ActiveSelf());
  EXPECT_TRUE(Run(*driver, "state")["errors"].empty());
}

}  // namespace
