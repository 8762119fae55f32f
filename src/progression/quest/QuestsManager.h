#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/describe/enum.hpp>

#include "data/GoodsType.h"
#include "data/QuestMetaModel.h"
#include "data/QuestType.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/time/TimerHandle.h"

// The main-line quest chain: the player's progress through the quest table (finished quests, the
// next one), the quest stack whose bottom is the current main quest and whose top is the current
// quest (sub-quests above their parent), the 0.1 s poll that settles it, claims and saving.
class QuestsManager {
 public:
  using QuestType = ::QuestType;

  // Tutorial steps other parts of the game ask about, by their table position.
  enum class NeedJudgeQuestFinishType {
    EarlyAccessGuideBridge = 0,
    EarlyAccessFallDownFromBridge = 1,
    StatueBuilt = 2,
    WarriorHouseBuilt = 3,
    FirstWearWarriorHat = 4,
    FirstExplore = 5,
    SecondExplore = 6,
    TryUpgradeSwordFirstTime = 7,
    UpgradeStatueFirstTime = 8,
    StatueTriggerEnable = 9,
  };

  struct Keys {
    static constexpr const char* STORAGE_FINISHED_QUEST_IDS = "QK.VW.QM.SFQI";
    static constexpr const char* STORAGE_RECORDED_FINISHED_QUEST_IDS = "QK.VW.QM.SRFQI";
    static constexpr const char* STORAGE_FINISHED_QUEST_INDEX = "QK.VW.QM.SFQIN";
    static constexpr const char* STORAGE_QUEST_VERSION = "QK.VW.QM.SQV";
    static constexpr const char* HERO_RISES = "QK.VW.QM.HR";
    static constexpr const char* USER_FALL_DOWN_FROM_BRIDGE = "QK.VW.QM.UFDFB";
    static constexpr const char* TOTAL_PUT_QUESTS_OVER = "QK.VW.QM.TPQO";
    static constexpr const char* SPECIFIC_POSITION_1_KEY = "specific_position_1";
    static constexpr const char* SPECIFIC_POSITION_2_KEY = "specific_position_2";
    static constexpr const char* OPEN_CAMP_0_0 = "OpenCamp_0_0";
    static constexpr const char* FAKE_CLOSE_TO_CONS_TRIGGER_QUEST_ID = "FakeCloseToPositionQuestID";
    static constexpr const char* CAMERA_MOVE_1 = "camera_move_1";
    static constexpr const char* CAMERA_MOVE_2 = "camera_move_2";
  };

  struct Consts {
    static constexpr float EXPLORE_OPEN_CAMP_JUDGE_DISTANCE_SQRT = 64.0f;
    static constexpr float EXPLORE_CAMP_JUDGE_DISTANCE_SQRT = 9.0f;
    static constexpr float FAKE_CLOSE_JUDGE_DISTANCE_SQRT = 25.0f;
    static constexpr engine::Vec3 PickUpWoodPosition{0, 0, 8};
    static constexpr engine::Vec3 GuideInviteVillagerDeltaPosition{0, 1.5f, 0};
    static constexpr engine::Vec3 PlayerEarlyAccessBeginningPosition{-45, 11.64f, 155.3f};
  };

  // One live quest: a table row, or a sub-quest generated for one. Its progress and status are
  // worked out from the world each time they are asked for; nothing of it is saved.
  class QuestItemModel : public std::enable_shared_from_this<QuestItemModel> {
   public:
    enum class QuestStatus {
      Doing = 0,
      FinishedDoNotNeedObtain = 1,
      FinishedAndNeedObtainReward = 2,
      FinishedAndObtainedReward = 3,
    };

    // Quest ids the game treats specially.
    struct SpecialQuestIDKey {
      static constexpr const char* EARLY_ACCESS_GO_TO_FIGHT = "5";
      static constexpr const char* EARLY_ACCESS_GUIDE_BRIDGE = "6";
      static constexpr const char* EARLY_ACCESS_FALL_DOWN_FROM_BRIDGE = "7";
      static constexpr const char* STAND_UP = "8";
      static constexpr const char* WORKER_HOUSE_BUILD_ENABLE = "9";
      static constexpr const char* STATUE_BUILD_ENABLE = "10";
      static constexpr const char* WARRIOR_HOUSE_BUILD_ENABLE = "13";
      static constexpr const char* WARRIOR_HOUSE_BUILT = "17";
      static constexpr const char* PUT_ONT_WARRIOR_HAT = "23";
      static constexpr const char* WARRIOR_HOUSE_TRIGGER_ENABLE = "26";
      static constexpr const char* WORKER_HOUSE_TRIGGER_ENABLE = "27";
      static constexpr const char* STATUE_TRIGGER_ENABLE = "31";
      static constexpr const char* UPGRADE_STATUE_FIRST_TIME = "32";
      static constexpr const char* HUNTER_HOUSE_BUILD_ENABLE = "36";
      static constexpr const char* HUNTER_HOUSE_TRIGGER_ENABLE = "37";
      static constexpr const char* SHOP_BUILD_ENABLE = "47";
      static constexpr const char* WOOD_PLANK_MACHINE_BUILD_ENABLE = "62";
      static constexpr const char* STONE_BRICK_MACHINE_BUILD_ENABLE = "68";
      static constexpr const char* TOTAL_PUT_QUESTS_OVER = "71";
      static constexpr const char* MOUNT_FENCE_BUILD_ENABLE = "88";
      static constexpr const char* HAS_FIRST_CLEARED_BOSS = "104";
    };

    // A guide point and the height its marker floats above it.
    using GuidePoint = std::optional<std::pair<engine::Vec3, float>>;

    QuestItemModel() = default;
    QuestItemModel(std::string id, std::optional<QuestMetaModel> row, bool isMainQuest)
        : QuestID(std::move(id)), IsMainQuest(isMainQuest), MetaModel(std::move(row)) {}

    std::string QuestID;
    bool IsMainQuest = false;
    std::optional<QuestMetaModel> MetaModel;
    bool hasObtainedReward = false;
    // A hold-goods sub-quest's goods (Wood or Stone).
    GoodsType FakeNeedGoodsType = GoodsType::Coin;
    // A sub-quest's parent: the quest it serves.
    std::shared_ptr<QuestItemModel> CopyQuestItemModel;
    bool hasAddedFakeClose = false;

    QuestStatus CurrentQuestStatus() const;
    bool IsFinished() const;
    int CurrentFinishCount() const;
    int QuestFinishParam() const;
    // Runs the start actions of an unfinished quest; returns the sub-quests to push above it.
    std::vector<std::shared_ptr<QuestItemModel>> Prepare(const std::shared_ptr<QuestItemModel>& self);

    // Completion effects: while waiting for the claim; when popped or claimed; when replayed after a
    // table change.
    void OnFinishedAndNeedObtainReward() const;
    void OnFinishedDuringGaming() const;
    void OnFinishedByAddition() const;

    // Sub-quests for the wood and stone a build or upgrade still misses (first entry to end on top).
    std::vector<std::shared_ptr<QuestItemModel>> TryAddStack(const std::shared_ptr<QuestItemModel>& self);
    // Where the world arrow leads: the quest's target and a warp portal to take first.
    std::pair<GuidePoint, GuidePoint> LeadPosition() const;

    // The tutorial's named positions; none for any other name.
    static std::optional<engine::Vec3> JudgePosition(std::string_view name);
    // The judge points of the camps and open camps; none for an id without one.
    static std::optional<engine::Vec3> JudgeCampJudgeGuidePosition(std::string_view campID);

    // The number a numeric parameter holds; none when it is not a whole decimal number.
    std::optional<int> ParamNumber() const;
  };

  using QuestItemPtr = std::shared_ptr<QuestItemModel>;

  QuestsManager();
  ~QuestsManager();

  // The load step: reads the saved progress (repairing it after a table change) and settles the
  // tutorial's restart or resume.
  void Awake();
  // Once, when every manager has loaded: repair, catch-up, first judgement, the poll, and during the
  // tutorial the player's place and lent Hunter career.
  void AddObserver();
  // True when the finished list was written.
  bool Save();

  // The quest on top of the stack; none before the first judgement and after the last quest.
  QuestItemModel* CurrentQuestItemModel() const {
    return CurrentQuestStack.empty() ? nullptr : CurrentQuestStack.back().get();
  }
  bool QuestIDFinished(std::string_view questId) const;
  int CurrentFinishedQuestCount() const { return static_cast<int>(finishedQuestIDs.size()); }
  int TotalQuestCount() const { return static_cast<int>(allQuestIDs.size()); }

  // Settles the stack: finishes every satisfied quest in a row and stops at the first one in
  // progress or waiting for its claim.
  void JudgeCurrentQuestStack();
  // The claim button: pays the current quest's coins when it waits for them.
  bool QuestModelRewarded(std::string_view questId);

  bool IsJudgeQuestTypeFinished(NeedJudgeQuestFinishType type) const;
  bool IsJudgeQuestTypeInProgress(NeedJudgeQuestFinishType type) const;
  static int JudgeQuestTypePosition(NeedJudgeQuestFinishType type);

  // Closed camps may spawn their enemies.
  bool CampCanGenEnemy() const;
  // Where the player is held during the tutorial while no camera rig exists.
  std::optional<engine::Vec3> NeedForceTeleportPosition() const;
  static std::string KeysPreStr() { return "QK.VW.QM."; }

  bool EarlyAccessFinished() const { return earlyAccessFinished; }
  bool PutResourceQuestsFinished() const { return putResourceQuestsFinished; }
  // Quest "71" is done: stored with the finished quests in the next save, as are the counts it stops.
  void FinishPutResourceQuests() { putResourceQuestsFinished = true; }
  void RefreshEarlyAccessStatus();

  // While the wipe covers the screen after the fall from the bridge: the fall counts, the player
  // stands at home and the camera follows again.
  static void CoverFallFromBridge();

  static QuestItemPtr GenerateQuestItemModel(const std::string& questId, const QuestMetaModel& row,
                                             bool isMainQuest);
  void RecordQuest(const QuestItemModel& quest);

  const std::vector<std::string>& FinishedQuestIDs() const { return finishedQuestIDs; }
  const std::vector<std::string>& RecordedFinishedQuestIDs() const { return recordedFinishedQuestIDs; }
  const std::vector<std::string>& AllQuestIDs() const { return allQuestIDs; }

  // Raised with the current quest (or none) whenever it or its status changes.
  engine::Signal<QuestItemModel*> QuestItemModelStatusChanged;

  int currentQuestIndex = 0;
  // Set for good once quest "7", the end of the tutorial, is finished.
  bool earlyAccessFinished = false;
  // The factories stop counting goods put into them once quest "71" is finished.
  bool putResourceQuestsFinished = false;

 private:
  void DealIfQuestVersionChanged();
  void AddFinishedByAddition();
  void Tick();
  void PushPrepared(const QuestItemPtr& top);
  void FinishPopped(const QuestItemPtr& quest);
  static bool OpenCampHoldsSpecialLoot(const std::string& openCampID);
  void RaiseStatusChanged(QuestItemModel* quest);

  std::vector<std::string> finishedQuestIDs;
  std::vector<std::string> recordedFinishedQuestIDs;
  std::vector<std::string> allQuestIDs;
  std::vector<QuestItemPtr> CurrentQuestStack;
  std::pair<std::string, QuestItemModel::QuestStatus> questJudgeReference{"",
                                                                          QuestItemModel::QuestStatus::Doing};
  bool versionChanged = false;
  bool hasReadData = false;
  bool needAddFinishedByAddition = false;
  std::string needAddLastMatchQuestID;
  bool observing_ = false;
  // A main quest was completed since the last judgement ended.
  bool finishedInJudgement_ = false;
  engine::TimerHandle poll_;
  engine::Subscription debugLog_;
};
BOOST_DESCRIBE_ENUM(QuestsManager::QuestItemModel::QuestStatus, Doing, FinishedDoNotNeedObtain,
                    FinishedAndNeedObtainReward, FinishedAndObtainedReward)
BOOST_DESCRIBE_ENUM(QuestsManager::NeedJudgeQuestFinishType, EarlyAccessGuideBridge,
                    EarlyAccessFallDownFromBridge, StatueBuilt, WarriorHouseBuilt, FirstWearWarriorHat,
                    FirstExplore, SecondExplore, TryUpgradeSwordFirstTime, UpgradeStatueFirstTime,
                    StatueTriggerEnable)
