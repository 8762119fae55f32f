/*
 * Moves the player along the quest table, one main quest at a time. Awake turns the stored lists
 * into a starting index, and AddObserver then repairs, replays and judges before it starts the
 * poll. From there Tick compares the top of the stack with the last announced id and status, and
 * calls JudgeCurrentQuestStack when something has to move. A quest leaves through FinishPopped,
 * either there or in QuestModelRewarded when its reward is claimed. The index, the stack and the
 * finished list advance together, and Save writes the index and lists but not the stack, which is
 * rebuilt from the table.
 */
#include "progression/quest/QuestsManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "data/GoodsType.h"
#include "economy/camp/OpenCampManager.h"
#include "engine/core/Log.h"
#include "engine/time/Timer.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/sound/SoundPresenter.h"
#include "progression/quest/CurrentQuests.h"
#include "services/analytics/Tracker.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/camera/CameraHelper.h"
#include "shell/data/ConstructionBuildingSoCenter.h"
#include "shell/data/QuestSOCenter.h"
#include "shell/data/SOCenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/package/PackageManager.h"
#include "world/construction/ConstructionManager.h"

using Item = QuestsManager::QuestItemModel;
using Status = Item::QuestStatus;

namespace {

constexpr const char* kEndOfTutorial = Item::SpecialQuestIDKey::EARLY_ACCESS_FALL_DOWN_FROM_BRIDGE;
constexpr const char* kTutorialFight = Item::SpecialQuestIDKey::EARLY_ACCESS_GO_TO_FIGHT;
// The quests before the fight, which a resumed tutorial counts as done.
const std::vector<std::string> kTutorialResumeList = {"1", "2", "3", "4", "5"};
// Equals the length of the list above: with five ids done, the next row to play is at index 5.
constexpr int kTutorialResumeIndex = 5;
constexpr const char* kLentWeapon = "Bow_1";
constexpr int kLentLevel = 15;

const QuestSOCenter& Table() {
  return SOCenter::Instance().QuestSoCenter();
}

bool Contains(const std::vector<std::string>& list, std::string_view id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// A stored list of ids; anything that is not a JSON array of texts reads as empty.
std::vector<std::string> ReadList(const std::string& text) {
  std::vector<std::string> ids;
  if (text.empty()) return ids;
  // With exceptions turned off, malformed text gives a discarded value, which is not an array and
  // so reads as empty.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_array()) return ids;
  for (const nlohmann::json& id : json) {
    // One entry of another type rejects the whole list, so a caller never gets a partly read one.
    if (!id.is_string()) return {};
    ids.push_back(id.get<std::string>());
  }
  return ids;
}

std::string WriteList(const std::vector<std::string>& ids) {
  return nlohmann::json(ids).dump();
}

// A quest waiting for its claim is left out on purpose: it must stay on the stack until
// QuestModelRewarded pays it.
bool IsDone(Status status) {
  return status == Status::FinishedDoNotNeedObtain || status == Status::FinishedAndObtainedReward;
}

}  // namespace

QuestsManager::QuestsManager() {
  // The quest is null when none is current, so listeners have to check it.
  debugLog_ = QuestItemModelStatusChanged.Subscribe([](QuestItemModel* quest) {
#ifndef NDEBUG
    if (quest) engine::LogInfo("m.QuestID: {}", quest->QuestID);
#else
    (void)quest;
#endif
  });
}

QuestsManager::~QuestsManager() {
  // The timer's callback holds a bare this, so it must not fire after the manager is gone.
  poll_.Cancel();
}

bool QuestsManager::QuestIDFinished(std::string_view questId) const {
  return Contains(finishedQuestIDs, questId);
}

void QuestsManager::Awake() {
  const QuestSOCenter& table = Table();
  allQuestIDs.clear();
  // The table's own iteration order becomes the quest order, and currentQuestIndex is a position
  // in this list.
  for (const auto& [id, row] : table.QuestMetaModels) allQuestIDs.push_back(id);

  recordedFinishedQuestIDs =
      ReadList(GameHelper::GetPlayerPrefForString(Keys::STORAGE_RECORDED_FINISHED_QUEST_IDS));
  finishedQuestIDs.clear();
  currentQuestIndex = 0;
  std::string storedText = GameHelper::GetPlayerPrefForString(Keys::STORAGE_FINISHED_QUEST_IDS);
  std::vector<std::string> stored = ReadList(storedText);
  // Save never writes an empty finished list, so a key that exists but reads as empty means
  // damage, while a new player has no key at all.
  if (stored.empty() && PlayerPrefs::HasKey(Keys::STORAGE_FINISHED_QUEST_IDS) &&
      !recordedFinishedQuestIDs.empty()) {
    // A damaged list: every finished main quest is also in the recorded list, so progress is
    // taken from there rather than the prologue played again over the player's island.
    engine::LogWarning("the stored finished quests cannot be read; taking the recorded ones");
    stored = recordedFinishedQuestIDs;
    // The text is rebuilt too, because the check below tests the text and would skip the load if
    // the stored one was empty.
    storedText = WriteList(stored);
  }
  if (!storedText.empty()) {
    // A save without a version falls back to the current one and so is loaded as it stands.
    const std::string version =
        GameHelper::GetPlayerPrefForString(Keys::STORAGE_QUEST_VERSION, table.Version);
    if (version == table.Version) {
      currentQuestIndex = GameHelper::GetPlayerPrefForInt(Keys::STORAGE_FINISHED_QUEST_INDEX, 0);
      finishedQuestIDs = stored;
    } else {
      // The table changed: carry progress over to the last stored id the new table still has. The
      // match counts as finished, so its effects and dependants hold, and its row is not played again.
      for (size_t i = stored.size(); i-- > 1;) {
        // Example: with stored ids a, b, x and a new table a, n, b, c, x is not found and b
        // matches at position 2. The finished list becomes a, n, b and the index 3, so c is next.
        // Without a match both stay empty and zero, and the tutorial check below restarts.
        const auto position = std::find(allQuestIDs.begin(), allQuestIDs.end(), stored[i]);
        if (position == allQuestIDs.end()) continue;
        needAddLastMatchQuestID = stored[i];
        needAddFinishedByAddition = true;
        finishedQuestIDs.assign(allQuestIDs.begin(), position + 1);
        currentQuestIndex = static_cast<int>(position - allQuestIDs.begin()) + 1;
        break;
      }
      versionChanged = true;
    }
  }
  if (!Contains(finishedQuestIDs, kEndOfTutorial)) {
    // Once the fight is done, later tutorial steps are dropped and the resume point is fixed:
    // stored ids 1 to 6 become 1 to 5 with index 5.
    if (Contains(finishedQuestIDs, kTutorialFight)) {
      finishedQuestIDs = kTutorialResumeList;
      currentQuestIndex = kTutorialResumeIndex;
    } else {
      // A restart plays every step again, so none of their flags may survive: the bridge, the fall and
      // the stand-up are written at once while progress waits for the next save.
      for (const char* step : {Keys::CAMERA_MOVE_1, Keys::CAMERA_MOVE_2, Keys::SPECIFIC_POSITION_1_KEY,
                               Keys::SPECIFIC_POSITION_2_KEY})
        GameHelper::SetPlayerPrefForInt(KeysPreStr() + step, 0);
      GameHelper::SetPlayerPrefForInt(Keys::USER_FALL_DOWN_FROM_BRIDGE, 0);
      GameHelper::SetPlayerPrefForInt(Keys::HERO_RISES, 0);
      finishedQuestIDs.clear();
      currentQuestIndex = 0;
    }
  }
  earlyAccessFinished = Contains(finishedQuestIDs, kEndOfTutorial);
  putResourceQuestsFinished = GameHelper::GetPlayerPrefForInt(Keys::TOTAL_PUT_QUESTS_OVER, 0) > 0;
  // Save refuses to write before this is set, so the empty starting lists cannot replace stored
  // progress.
  hasReadData = true;
}

// Runs before the finished rows are replayed, so goods that the replay might hand out are not
// taken away here.
void QuestsManager::DealIfQuestVersionChanged() {
  if (!versionChanged) return;
  GameCenter* root = GameCenter::Instance();
  ConstructionManager& constructions = root->GetConstructionManager();
  PackageManager& package = root->GetPackageManager();
  auto consumeAll = [&](GoodsType type) {
    const int held = package.CountForGoodsType(type);
    if (held >= 1) package.ConsumeGoods(type, held, "quest_version_changed");
  };
  // A blueprint is taken back only while its building is still at level 0 or below.
  if (constructions.CareerConsLevel(GameConstant::CareerType::Warrior) <= 0)
    consumeAll(GoodsType::BluePrintWarriorCons);
  if (constructions.ConsLevel(ConstructionManager::Keys::MOUNT_FENCE_ID) <= 0)
    consumeAll(GoodsType::BluePrintPastureCons);
  const int* sword = SOCenter::Instance().ConstructionBuildingSoCenter().UnlockedWeaponDict.Find("Sword");
  // The stone is given only when the camp's loot has already been opened, the Sword is not
  // unlocked and no stone is held. With the loot unopened, nothing is added.
  if (!OpenCampHoldsSpecialLoot("OpenCamp_0_1") && (!sword || *sword <= 0) &&
      package.CountForGoodsType(GoodsType::WeaponLv1Stone) < 1)
    package.AddGoods(GoodsType::WeaponLv1Stone, 1);
  versionChanged = false;
}

// Replays the completion effects of each table row up to and including the matched one, the same
// range Awake marked as finished. The models are temporary: they touch neither the stack nor the
// recorded list.
void QuestsManager::AddFinishedByAddition() {
  if (!needAddFinishedByAddition || needAddLastMatchQuestID.empty()) return;
  for (const auto& [id, row] : Table().QuestMetaModels) {
    GenerateQuestItemModel(id, row, true)->OnFinishedByAddition();
    if (id == needAddLastMatchQuestID) break;
  }
  needAddFinishedByAddition = false;
}

void QuestsManager::AddObserver() {
  // A second call would replay the setup and start another poll.
  if (observing_) return;
  observing_ = true;
  DealIfQuestVersionChanged();
  AddFinishedByAddition();
  // The lent hunter comes first: a launch resumed at the fall starts it in the judgement below, and
  // the fall is played by the hunter's body.
  PlayerPresenter* tutorialPlayer = Contains(finishedQuestIDs, kEndOfTutorial) ? nullptr : CurrentPlayer();
  if (tutorialPlayer)
    tutorialPlayer->ChangeTempCareerWeaponAndLevel(GameConstant::CareerType::Hunter, kLentWeapon, kLentLevel);
  JudgeCurrentQuestStack();
  // The judgement raises nothing when the stored index is already past the last row, so this is
  // how listeners learn at launch that no quest is current.
  RaiseStatusChanged(CurrentQuestItemModel());
  poll_ = engine::Every(0.1).FirstAtOnce().BoundTo(*GameCenter::Instance()).Do([this] { Tick(); });
  // Checked again because the judgement may just have finished the tutorial. The teleport also has
  // to follow it, since the held position depends on the current quest.
  if (tutorialPlayer && !Contains(finishedQuestIDs, kEndOfTutorial)) {
    if (const std::optional<engine::Vec3> held = NeedForceTeleportPosition())
      tutorialPlayer->Teleport(*held);
    else
      tutorialPlayer->Teleport(Consts::PlayerEarlyAccessBeginningPosition);
  }
}

void QuestsManager::Tick() {
  QuestItemModel* quest = CurrentQuestItemModel();
  if (!quest) return;
  const Status status = quest->CurrentQuestStatus();
  // A quest in progress or waiting for its claim is left alone while its status stays the same. A
  // done one always goes on, because a sub-quest can already be done when it is first noted as the
  // reference, and would otherwise never be popped.
  const bool unchanged = quest->QuestID == questJudgeReference.first && status == questJudgeReference.second;
  if (unchanged && !IsDone(status)) return;
  RaiseStatusChanged(quest);
  JudgeCurrentQuestStack();
}

void QuestsManager::RaiseStatusChanged(QuestItemModel* quest) {
  QuestItemModelStatusChanged.Raise(quest);
}

void QuestsManager::PushPrepared(const QuestItemPtr& top) {
  std::vector<QuestItemPtr> subQuests = top->Prepare(top);
  // Pushed in reverse so that the first entry ends on top: wood, stone gives parent, stone, wood.
  for (auto it = subQuests.rbegin(); it != subQuests.rend(); ++it) CurrentQuestStack.push_back(*it);
}

// Callers pop the quest and advance the index first, so its effects and any listeners see the new
// state. Recording comes before RefreshEarlyAccessStatus, which looks the id up in the finished
// list.
void QuestsManager::FinishPopped(const QuestItemPtr& quest) {
  RecordQuest(*quest);
  quest->OnFinishedDuringGaming();
  if (quest->IsMainQuest) {
    RefreshEarlyAccessStatus();
    finishedInJudgement_ = true;
  }
}

void QuestsManager::JudgeCurrentQuestStack() {
  const int tableSize = static_cast<int>(allQuestIDs.size());
  for (;;) {
    if (!CurrentQuestStack.empty()) {
      // A shared copy, not a reference into the stack: pushing can reallocate the vector, and
      // popping would otherwise destroy the quest before its effects run.
      QuestItemPtr top = CurrentQuestStack.back();
      const Status status = top->CurrentQuestStatus();
      if (status == Status::Doing) {
        // Reached again after a sub-quest is popped, so the parent is prepared anew and can push
        // further sub-quests.
        PushPrepared(top);
        QuestItemModel* current = CurrentQuestItemModel();
        questJudgeReference = {current->QuestID, Status::Doing};
        RaiseStatusChanged(current);
        break;
      }
      if (IsDone(status)) {
        // Sub-quests have no table row, so popping one leaves the index alone and the loop judges
        // its parent next.
        if (top->IsMainQuest) ++currentQuestIndex;
        CurrentQuestStack.pop_back();
        FinishPopped(top);
        continue;
      }
      // A repeated judgement runs the waiting effects again but does not announce the same wait
      // twice.
      const bool announced = questJudgeReference.first == top->QuestID &&
                             questJudgeReference.second == Status::FinishedAndNeedObtainReward;
      top->OnFinishedAndNeedObtainReward();
      if (!announced) {
        questJudgeReference = {top->QuestID, Status::FinishedAndNeedObtainReward};
        RaiseStatusChanged(top.get());
      }
      break;
    }
    if (currentQuestIndex >= tableSize || currentQuestIndex < 0) {
      // The last row is done: tell the listeners once that no quest is current.
      if (finishedInJudgement_) RaiseStatusChanged(nullptr);
      break;
    }
    const std::string& id = allQuestIDs[currentQuestIndex];
    // The lookup cannot miss, because the ids were taken from this same table.
    QuestItemPtr quest = GenerateQuestItemModel(id, *Table().QuestMetaModels.Find(id), true);
    const Status status = quest->CurrentQuestStatus();
    if (status == Status::Doing) {
      CurrentQuestStack.push_back(quest);
      PushPrepared(quest);
      QuestItemModel* current = CurrentQuestItemModel();
      questJudgeReference = {current->QuestID, current->CurrentQuestStatus()};
      RaiseStatusChanged(current);
      break;
    }
    // A row already satisfied is finished without entering the stack, so several rows can pass in
    // one call.
    if (IsDone(status)) {
      ++currentQuestIndex;
      FinishPopped(quest);
      continue;
    }
    CurrentQuestStack.push_back(quest);
    RaiseStatusChanged(quest.get());
    // With this noted, Tick sees no change and leaves the quest waiting until it is claimed.
    questJudgeReference = {quest->QuestID, status};
    quest->OnFinishedAndNeedObtainReward();
    break;
  }
  finishedInJudgement_ = false;
}

bool QuestsManager::QuestModelRewarded(std::string_view questId) {
  QuestItemModel* quest = CurrentQuestItemModel();
  // The id must match the top of the stack, so a late press for an earlier quest pays nothing.
  if (!quest || quest->QuestID != questId ||
      quest->CurrentQuestStatus() != Status::FinishedAndNeedObtainReward)
    return false;
  QuestItemPtr claimed = CurrentQuestStack.back();
  GameCenter::Instance()->GetPackageManager().AddGoodsWithEffect(GoodsType::Coin,
                                                                 claimed->MetaModel->RewardCoin);
  claimed->hasObtainedReward = true;
  if (claimed->IsMainQuest) ++currentQuestIndex;
  CurrentQuestStack.pop_back();
  FinishPopped(claimed);
  JudgeCurrentQuestStack();
  return true;
}

// The finished list can shrink when the tutorial restarts, while the recorded one is kept. A quest
// played again therefore rejoins the first list but sends no second tracking event.
void QuestsManager::RecordQuest(const QuestItemModel& quest) {
  if (!quest.IsMainQuest || Contains(finishedQuestIDs, quest.QuestID)) return;
  finishedQuestIDs.push_back(quest.QuestID);
  if (Contains(recordedFinishedQuestIDs, quest.QuestID)) return;
  recordedFinishedQuestIDs.push_back(quest.QuestID);
  nlohmann::ordered_json progress = GameHelper::CurrentProgressDict();
  progress["id"] = quest.QuestID;
  Tracker::Send("game", "main_line", "clear", std::nullopt, progress);
}

bool QuestsManager::Save() {
  if (!hasReadData || recordedFinishedQuestIDs.empty()) return false;
  if (putResourceQuestsFinished) GameHelper::SetPlayerPrefForInt(Keys::TOTAL_PUT_QUESTS_OVER, 1);
  GameHelper::SetPlayerPrefForString(Keys::STORAGE_RECORDED_FINISHED_QUEST_IDS,
                                     WriteList(recordedFinishedQuestIDs));
  // After a tutorial restart the finished list can be empty while the recorded one is not; the
  // stored finished list, index and version then stay as they were.
  if (finishedQuestIDs.empty()) return false;
  GameHelper::SetPlayerPrefForString(Keys::STORAGE_FINISHED_QUEST_IDS, WriteList(finishedQuestIDs));
  GameHelper::SetPlayerPrefForInt(Keys::STORAGE_FINISHED_QUEST_INDEX, currentQuestIndex);
  // Stored with the list and index so that Awake can tell whether they still fit the table.
  GameHelper::SetPlayerPrefForString(Keys::STORAGE_QUEST_VERSION, Table().Version);
  return true;
}

int QuestsManager::JudgeQuestTypePosition(NeedJudgeQuestFinishType type) {
  // Indexed by the enum's value, so both must keep the same order. The numbers are table
  // positions: adding or removing an earlier row shifts them.
  static constexpr int kPositions[] = {5, 6, 12, 13, 14, 15, 20, 18, 25, 22};
  const int index = static_cast<int>(type);
  return index >= 0 && index < 10 ? kPositions[index] : 0;
}

bool QuestsManager::IsJudgeQuestTypeFinished(NeedJudgeQuestFinishType type) const {
  // Example: at index 6, EarlyAccessGuideBridge (5) is finished and EarlyAccessFallDownFromBridge
  // (6) is in progress.
  return JudgeQuestTypePosition(type) < currentQuestIndex;
}

bool QuestsManager::IsJudgeQuestTypeInProgress(NeedJudgeQuestFinishType type) const {
  return JudgeQuestTypePosition(type) == currentQuestIndex;
}

// During the tutorial this holds only while the fight itself is on top of the stack.
bool QuestsManager::CampCanGenEnemy() const {
  if (earlyAccessFinished) return true;
  const QuestItemModel* quest = CurrentQuestItemModel();
  return quest && quest->QuestID == kTutorialFight;
}

std::optional<engine::Vec3> QuestsManager::NeedForceTeleportPosition() const {
  const QuestItemModel* quest = CurrentQuestItemModel();
  if (!quest || QuestIDFinished(kEndOfTutorial)) return std::nullopt;
  // The dereference relies on this key being one of the positions JudgePosition knows.
  if (quest->QuestID == kEndOfTutorial) return *QuestItemModel::JudgePosition(Keys::SPECIFIC_POSITION_2_KEY);
  return Consts::PlayerEarlyAccessBeginningPosition;
}

void QuestsManager::RefreshEarlyAccessStatus() {
  // Acts once: the music changes at the moment the tutorial ends in play, not on a later launch,
  // where Awake sets the flag itself.
  if (earlyAccessFinished || !Contains(finishedQuestIDs, kEndOfTutorial)) return;
  earlyAccessFinished = true;
  if (SoundPresenter* sound = SoundPresenter::Instance()) sound->AutoChangeBGM();
}

QuestsManager::QuestItemPtr QuestsManager::GenerateQuestItemModel(const std::string& questId,
                                                                  const QuestMetaModel& row,
                                                                  bool isMainQuest) {
  // The model must be owned by a shared pointer, as it derives from enable_shared_from_this; it
  // keeps its own copy of the row.
  return std::make_shared<QuestItemModel>(questId, row, isMainQuest);
}

void QuestsManager::CoverFallFromBridge() {
  // Written to the preferences at once rather than with the next Save; Awake clears it if the
  // tutorial restarts.
  GameHelper::SetPlayerPrefForInt(Keys::USER_FALL_DOWN_FROM_BRIDGE, 1);
  if (PlayerPresenter* player = CurrentPlayer()) player->Teleport(GameConstant::PLAYER_INIT_POS);
  CameraHelper::ResetCamera();
}

bool QuestsManager::OpenCampHoldsSpecialLoot(const std::string& openCampID) {
  // True while the loot has not been opened yet.
  return !GameCenter::Instance()->GetOpenCampManager().IsSpecialLootOpened(openCampID);
}

// Gives null while no GameCenter exists, so callers must check the result.
QuestsManager* CurrentQuests() {
  GameCenter* root = GameCenter::Existing();
  return root ? &root->GetQuestsManager() : nullptr;
}
