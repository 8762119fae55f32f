/*
 * Exercises the quest chain end to end against an in-memory preference store: loading, judging,
 * claiming, saving and the scenery that reacts to it. A test first puts the table and the stored
 * preferences in place, then calls Awake, which reads both; AddObserver afterwards runs the first
 * judgement, and before it no quest is current. Judging moves the chain over satisfied quests
 * until one has coins to claim or goods still to collect, and QuestModelRewarded makes the claim.
 * Table, goods and preferences are reached through shared singletons, so a second manager in the
 * same test sees what the first one left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Context.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "platform/MemoryPreferenceStore.h"
#include "progression/quest/QuestIDDifferentPresenter.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"
#include "shell/data/QuestSOCenter.h"
#include "shell/data/SOCenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/package/PackageManager.h"

namespace {

using Ids = std::vector<std::string>;
using Status = QuestsManager::QuestItemModel::QuestStatus;
using Keys = QuestsManager::Keys;

platform::Platform Device(platform::PreferenceStore& store) {
  platform::Platform device;
  device.preferences = &store;
  device.storageKey = "0123456789abcdef0123456789ABCDEF";
  return device;
}

// Leaves the remaining fields of the model at their defaults; the goods quests below need only a
// goods type in param, an amount in target and the coins to claim.
QuestMetaModel Row(const std::string& id, QuestType type, const std::string& param, int target, int coins) {
  QuestMetaModel row;
  row.QuestID = id;
  row.QuestType = type;
  row.QuestParam = param;
  row.EntryQuestFinishParam = target;
  row.RewardCoin = coins;
  return row;
}

// The real game's managers on a store of our own; each test loads its own quest manager.
class Quests : public ::testing::Test {
 protected:
  static QuestSOCenter& Table() { return SOCenter::Writable().QuestSoCenter(); }
  // A table of goods quests the test can satisfy by handing out goods; its first row ends the
  // tutorial, so that stored progress is kept.
  static void UseGoodsTable(const std::string& version) {
    // Edits the shared table in place, so it has to run before the Awake that is meant to see
    // these rows. "7" and "c" carry no coins and finish by themselves; "b" carries 10 and stops
    // the chain until it is claimed.
    QuestSOCenter& table = Table();
    table.QuestMetaModels.Clear();
    table.Version = version;
    table.QuestMetaModels["7"] = Row("7", QuestType::GetResource, "2", 5, 0);
    table.QuestMetaModels["b"] = Row("b", QuestType::GetResource, "2", 5, 10);
    table.QuestMetaModels["c"] = Row("c", QuestType::GetResource, "3", 1, 0);
  }
  // Writes the same list as both the finished and the recorded ids, so a test that needs them to
  // differ must overwrite one key afterwards. An empty list is stored as "[]", which is not the
  // same as an absent key.
  void Store(const Ids& finished, int index, const std::string& version) {
    const std::string list = nlohmann::json(finished).dump();
    GameHelper::SetPlayerPrefForString(Keys::STORAGE_FINISHED_QUEST_IDS, list);
    GameHelper::SetPlayerPrefForString(Keys::STORAGE_RECORDED_FINISHED_QUEST_IDS, list);
    GameHelper::SetPlayerPrefForInt(Keys::STORAGE_FINISHED_QUEST_INDEX, index);
    GameHelper::SetPlayerPrefForString(Keys::STORAGE_QUEST_VERSION, version);
  }
  // The default of -1 tells a missing flag from one written as 0, so a check for 0 passes only if
  // the load really wrote the reset.
  static int Step(const std::string& key) { return GameHelper::GetPlayerPrefForInt(key, -1); }

  // Declared before ctx because the device handed to the context keeps a pointer to it; members
  // are destroyed in reverse order, so the store outlives the context.
  platform::MemoryPreferenceStore store;
  engine::Context ctx{Device(store), {}};
  GameCenter& root = *GameCenter::Instance();
  PackageManager& package = root.GetPackageManager();
};

TEST_F(Quests, TheLoadRestartsOrResumesTheTutorialAndCarriesProgressOverATableChange) {
  const std::string version = Table().Version;
  const Ids& all = root.GetQuestsManager().AllQuestIDs();
  // An id that is not in the table gives all.size(). The range below adds 1 to the result, so "30"
  // must be a row or the range would run past the end.
  const auto position = [&](const std::string& id) {
    return static_cast<int>(std::find(all.begin(), all.end(), id) - all.begin());
  };
  const Ids upTo30(all.begin(), all.begin() + position("30") + 1);
  // The unknown id at the end makes the load look back for the last id that the table still has,
  // here "30".
  Ids storedPast30 = upTo30;
  storedPast30.push_back("no_longer_in_the_table");
  // The stored index is not taken at its word: six ids with index 6 resume at 5, because "6" is
  // dropped and has to be played again, and index 99 becomes the position after "30". Fewer than
  // five tutorial quests, unreadable text or a single id under another table version all restart
  // from 0.
  const struct Case {
    const char* what;
    std::string listText;  // empty: nothing stored
    int index;
    std::string version;
    Ids finished;
    int expectedIndex;
    bool stepsReset;
  } cases[] = {
      {"a new player", "", 0, version, {}, 0, true},
      {"stopped before the fight", R"(["1","2","3","4"])", 4, version, {}, 0, true},
      {"stopped after the fight",
       R"(["1","2","3","4","5","6"])",
       6,
       version,
       {"1", "2", "3", "4", "5"},
       5,
       false},
      {"a list that is no JSON", "[\"1\",", 3, version, {}, 0, true},
      {"a table change keeps the match", nlohmann::json(storedPast30).dump(), 99, "older", upTo30,
       position("30") + 1, false},
      {"a table change with one stored id", R"(["9"])", 9, "older", {}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case stored, so that the new player case really finds nothing.
    for (const char* key : {Keys::STORAGE_FINISHED_QUEST_IDS, Keys::STORAGE_RECORDED_FINISHED_QUEST_IDS,
                            Keys::STORAGE_FINISHED_QUEST_INDEX, Keys::STORAGE_QUEST_VERSION})
      GameHelper::DeletePlayerPrefKey(key);
    // Every step flag starts at 1, so a load that resets them can be told from one that leaves
    // them alone.
    for (const char* step : {"camera_move_1", "camera_move_2", "specific_position_1", "specific_position_2"})
      GameHelper::SetPlayerPrefForInt(QuestsManager::KeysPreStr() + step, 1);
    GameHelper::SetPlayerPrefForInt(Keys::USER_FALL_DOWN_FROM_BRIDGE, 1);
    GameHelper::SetPlayerPrefForInt(Keys::HERO_RISES, 1);
    if (!c.listText.empty()) {
      Store({}, c.index, c.version);
      // Replaces only the finished list, as raw text, so that malformed JSON can be stored too;
      // the recorded list stays "[]".
      GameHelper::SetPlayerPrefForString(Keys::STORAGE_FINISHED_QUEST_IDS, c.listText);
    }
    QuestsManager quests;
    quests.Awake();
    EXPECT_EQ(quests.FinishedQuestIDs(), c.finished);
    EXPECT_EQ(quests.currentQuestIndex, c.expectedIndex);
    EXPECT_EQ(quests.earlyAccessFinished, quests.QuestIDFinished("7"));
    // A restart clears every step flag, or "6" to "8" would finish unplayed after a kill.
    const int step = c.stepsReset ? 0 : 1;
    for (const char* key : {"camera_move_1", "camera_move_2", "specific_position_1", "specific_position_2"})
      EXPECT_EQ(Step(QuestsManager::KeysPreStr() + key), step) << key;
    EXPECT_EQ(Step(Keys::USER_FALL_DOWN_FROM_BRIDGE), step);
    EXPECT_EQ(Step(Keys::HERO_RISES), step);
  }
}

TEST_F(Quests, SatisfiedQuestsFinishInOneJudgementAndACoinQuestPaysOnceWhenClaimed) {
  UseGoodsTable("1");
  QuestsManager quests;
  quests.Awake();
  std::vector<std::string> raised;
  // A null quest means that none is current any more and is noted as "none".
  engine::Subscription listening = quests.QuestItemModelStatusChanged.Subscribe(
      [&](QuestsManager::QuestItemModel* quest) { raised.push_back(quest ? quest->QuestID : "none"); });
  package.AddGoods(GoodsType::Wood, 5);
  // The 5 wood satisfy "7" and "b" alike, since finishing a quest does not use the goods up. One
  // judgement therefore records "7" and stops at "b", whose 10 coins wait for a claim.
  quests.AddObserver();

  ASSERT_NE(quests.CurrentQuestItemModel(), nullptr);
  EXPECT_EQ(quests.CurrentQuestItemModel()->QuestID, "b");
  EXPECT_EQ(quests.CurrentQuestItemModel()->CurrentQuestStatus(), Status::FinishedAndNeedObtainReward);
  EXPECT_EQ(quests.FinishedQuestIDs(), (Ids{"7"}));
  EXPECT_FALSE(quests.QuestModelRewarded("7"));
  const int coins = package.CountForGoodsType(GoodsType::Coin);
  EXPECT_TRUE(quests.QuestModelRewarded("b"));
  // The second claim must be refused, or the total below would be coins + 20.
  EXPECT_FALSE(quests.QuestModelRewarded("b"));
  EXPECT_EQ(package.CountForGoodsType(GoodsType::Coin), coins + 10);
  EXPECT_EQ(quests.CurrentQuestItemModel()->QuestID, "c");
  EXPECT_EQ(quests.CurrentQuestItemModel()->CurrentFinishCount(), 0);

  // Finishing the last row tells the listeners, once, that no quest is current any more.
  raised.clear();
  package.AddGoods(GoodsType::Stone, 1);
  quests.JudgeCurrentQuestStack();
  EXPECT_EQ(raised, (Ids{"none"}));
  EXPECT_EQ(quests.CurrentQuestItemModel(), nullptr);
  EXPECT_EQ(quests.FinishedQuestIDs(), (Ids{"7", "b", "c"}));
  // With the chain at its end another judgement must stay silent, so the list still holds a single
  // "none".
  quests.JudgeCurrentQuestStack();
  EXPECT_EQ(raised, (Ids{"none"}));
}

TEST_F(Quests, ATableChangeMatchingTheLastRowDoesNotPlayOrPayItAgain) {
  UseGoodsTable("2");
  // "x" is not in the table, yet the match is made on "c", the last row. The finished list becomes
  // the three table rows and the index 3, past the end.
  Store({"x", "7", "b", "c"}, 3, "1");
  package.AddGoods(GoodsType::Wood, 5);
  package.AddGoods(GoodsType::Stone, 1);
  // Read after the goods are handed out and before the load. The goods would satisfy all three
  // rows again, so a replay would show up as 10 more coins or a current quest.
  const int coins = package.CountForGoodsType(GoodsType::Coin);
  QuestsManager quests;
  quests.Awake();
  quests.AddObserver();
  EXPECT_EQ(quests.CurrentQuestItemModel(), nullptr);
  EXPECT_TRUE(quests.QuestIDFinished("c"));
  EXPECT_EQ(quests.currentQuestIndex, 3);
  EXPECT_EQ(package.CountForGoodsType(GoodsType::Coin), coins);
}

TEST_F(Quests, AProfileThatFinishedTheEarlierLastRowGoesOnWithTheFirstAppendedRow) {
  // The table before the chain grew past "71" had version "3" and ended there.
  const Ids& all = root.GetQuestsManager().AllQuestIDs();
  const auto last = std::find(all.begin(), all.end(), "71");
  ASSERT_NE(last, all.end());
  // Guards the reads of last + 1 further down, which need a row after "71".
  ASSERT_NE(last + 1, all.end());
  const Ids earlier(all.begin(), last + 1);
  Store(earlier, static_cast<int>(earlier.size()), "3");
  QuestsManager quests;
  quests.Awake();
  quests.AddObserver();
  EXPECT_EQ(quests.FinishedQuestIDs(), earlier);
  ASSERT_NE(quests.CurrentQuestItemModel(), nullptr);
  EXPECT_EQ(quests.CurrentQuestItemModel()->QuestID, *(last + 1));
  EXPECT_EQ(*(last + 1), "72");
}

TEST_F(Quests, SavedProgressComesBackAsItWasAndAnEmptyListIsNeverStored) {
  QuestsManager unread;
  EXPECT_FALSE(unread.Save()) << "nothing before the load";
  EXPECT_FALSE(store.Has(Keys::STORAGE_RECORDED_FINISHED_QUEST_IDS));

  UseGoodsTable("1");
  package.AddGoods(GoodsType::Wood, 5);
  QuestsManager quests;
  quests.Awake();
  // The load alone records nothing, and Save refuses while the recorded list is empty, so a stored
  // list cannot be overwritten by an empty one.
  EXPECT_FALSE(quests.Save()) << "nothing reported yet";
  quests.AddObserver();
  ASSERT_TRUE(quests.QuestModelRewarded("b"));
  EXPECT_TRUE(quests.Save());

  // Reads the same store as a new process would; two recorded rows give index 2, which points at
  // "c".
  QuestsManager relaunched;
  relaunched.Awake();
  EXPECT_EQ(relaunched.FinishedQuestIDs(), (Ids{"7", "b"}));
  EXPECT_EQ(relaunched.RecordedFinishedQuestIDs(), (Ids{"7", "b"}));
  EXPECT_EQ(relaunched.currentQuestIndex, 2);
  EXPECT_EQ(GameHelper::GetPlayerPrefForString(Keys::STORAGE_QUEST_VERSION), "1");
}

TEST_F(Quests, TutorialStepsAreTablePositionsAndOnlyTheFightLetsCampsSpawnInThePrologue) {
  using Step = QuestsManager::NeedJudgeQuestFinishType;
  QuestsManager quests;
  quests.Awake();
  // Setting the index directly moves the tutorial without finishing quests. A step counts as
  // finished once the index passes its row: 12 is still in progress, 13 is done.
  quests.currentQuestIndex = 12;
  EXPECT_TRUE(quests.IsJudgeQuestTypeInProgress(Step::StatueBuilt));
  EXPECT_FALSE(quests.IsJudgeQuestTypeFinished(Step::StatueBuilt));
  quests.currentQuestIndex = 13;
  EXPECT_TRUE(quests.IsJudgeQuestTypeFinished(Step::StatueBuilt));
  // A value below the first step is clamped to position 0 instead of giving a negative index.
  EXPECT_EQ(QuestsManager::JudgeQuestTypePosition(static_cast<Step>(-3)), 0);
  EXPECT_EQ(QuestsManager::JudgeQuestTypePosition(Step::UpgradeStatueFirstTime), 25);

  Store({"1", "2", "3", "4", "5"}, 4, Table().Version);
  QuestsManager fight;
  fight.Awake();
  EXPECT_FALSE(fight.CampCanGenEnemy()) << "no quest is current before the first judgement";
  fight.AddObserver();
  ASSERT_NE(fight.CurrentQuestItemModel(), nullptr);
  EXPECT_EQ(fight.CurrentQuestItemModel()->QuestID, "6");
  EXPECT_FALSE(fight.CampCanGenEnemy());
  EXPECT_EQ(fight.NeedForceTeleportPosition(), QuestsManager::Consts::PlayerEarlyAccessBeginningPosition);
}

TEST_F(Quests, SceneryBoundToAQuestFlipsWhenTheQuestIsRecordedAndThenStopsListening) {
  UseGoodsTable("1");
  Store({"7"}, 1, "1");
  // The shared manager and not one of our own, because the presenters subscribe to this one, as
  // the handler counts show.
  QuestsManager& quests = root.GetQuestsManager();
  quests.Awake();
  const size_t listeners = quests.QuestItemModelStatusChanged.HandlerCount();
  auto place = [&](const char* questId, bool activeBefore) -> engine::Object& {
    engine::Object& object = ctx.GetWorld().Create(questId);
    auto& presenter = object.Add<QuestIDDifferentPresenter>();
    presenter.specialQuestID = questId;
    presenter.activeBeforeQuestFinished = activeBefore;
    return object;
  };
  engine::Object& barrier = place("7", true);
  engine::Object& prop = place("b", false);
  // The presenters take up their settings in this frame, after place has filled in the id and the
  // flag. "7" is already finished, so the barrier switches off and needs no subscription; "b" is
  // open, so the prop stays off and listens.
  ctx.Frame(1 / 60.f);
  EXPECT_FALSE(barrier.ActiveSelf()) << "already finished: the after state at once";
  EXPECT_FALSE(prop.ActiveSelf());
  EXPECT_EQ(quests.QuestItemModelStatusChanged.HandlerCount(), listeners + 1)
      << "only the waiting one listens";

  package.AddGoods(GoodsType::Wood, 5);
  quests.AddObserver();
  EXPECT_FALSE(prop.ActiveSelf()) << "waiting for its claim is not finished";
  ASSERT_TRUE(quests.QuestModelRewarded("b"));
  // The claim itself flips the prop, with no further frame, and the handler count falls back to
  // where it began.
  EXPECT_TRUE(prop.ActiveSelf());
  EXPECT_EQ(quests.QuestItemModelStatusChanged.HandlerCount(), listeners);
}

}  // namespace
