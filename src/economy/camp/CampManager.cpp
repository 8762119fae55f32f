/*
 * Keeps each camp's clear level and moves camps from one level to the next. Awake loads the levels
 * and starts the ticker, AddCamp then matches each presenter with the record of its current level,
 * and JudgeCurrentCampState raises the level, pays it and hands the presenter the next record.
 * AllCampRefreshTimeDict is shared with the presenters: they write a due time and refuse to start
 * a fight before it, and the ticker here brings the guards and drops the entry once it has passed.
 */
#include "economy/camp/CampManager.h"
#include "combat/player/CurrentPlayer.h"

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "economy/camp/CampPresenter.h"
#include "economy/camp/CampResultDialog.h"
#include "economy/camp/CampRules.h"
#include "economy/camp/DoorPresenter.h"
#include "engine/Context.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/time/Timer.h"
#include "foundation/NotificationCenter.h"
#include "foundation/sound/SEPlayer.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"
#include "shell/camera/CameraHelper.h"
#include "shell/data/SOCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/helper/GameHelper.h"
#include "shell/package/PackageManager.h"
#include "world/construction/ConstructionManager.h"

namespace {

const CampSo* FindLevel(std::string_view campID, int level) {
  return SOCenter::Instance().CampSoCenter().GetCampSo(CampManager::LevelKey(campID, level));
}

double GameClock() {
  return engine::Context::Current().GetClock().Time();
}

}  // namespace

CampManager::CampManager() = default;
// The ticker's callback holds this, so it must not outlive the manager.
CampManager::~CampManager() {
  timer.Cancel();
}

std::string CampManager::LevelKey(std::string_view campID, int level) {
  return std::string(campID) + "_" + std::to_string(level);
}

void CampManager::Awake() {
  allCampClearLevelDict.Clear();
  // Unreadable text counts as nothing saved.
  const nlohmann::json stored =
      nlohmann::json::parse(GameHelper::GetPlayerPrefForString(Keys::CAMP_ID_TO_LEVEL, ""), nullptr, false);
  if (stored.is_object())
    for (const auto& [id, level] : stored.items())
      if (level.is_number_integer()) allCampClearLevelDict.Set(id, level.get<int>());
  // A second Awake replaces the ticker instead of running two side by side.
  timer.Cancel();
  timer = engine::Every(1.0).FirstAtOnce().Do([this] { OnRefreshTick(); });
}

// An empty registry returns early, so the stored text is not overwritten with an empty object.
void CampManager::Save() const {
  if (allCampClearLevelDict.Empty()) return;
  nlohmann::ordered_json levels = nlohmann::ordered_json::object();
  for (const auto& [id, level] : allCampClearLevelDict) levels[id] = level;
  GameHelper::SetPlayerPrefForString(Keys::CAMP_ID_TO_LEVEL, levels.dump());
}

int CampManager::ClearLevel(const std::string& campID, int missing) const {
  const int* level = allCampClearLevelDict.Find(campID);
  return level ? *level : missing;
}

// A camp with no entry has cleared nothing, not even level 0. With a clear level of 2, levels 0 to
// 2 give true and 3 gives false.
bool CampManager::IsLevelCleared(const std::string& campID, int level) const {
  const int* cleared = allCampClearLevelDict.Find(campID);
  return cleared && *cleared >= level;
}

// A saved clear level of 3 takes the conquered path: the enemy area goes and the presenter is
// unlocked without being registered. Otherwise the camp gets the level after the saved one, so a
// saved 1 asks for level 2 and a camp never met asks for level 1.
void CampManager::AddCamp(const std::string& campID, CampPresenter* presenter) {
  if (!presenter) return;
  const int* saved = allCampClearLevelDict.Find(campID);
  GameCenter* root = GameCenter::Instance();
  if (saved && *saved > 2) {
    if (root) root->GetCreatureManager().RemoveEnemyArea(campID);
    presenter->SetCampSoInfo(nullptr, true);
    return;
  }
  std::string key = LevelKey(campID, saved ? *saved + 1 : 1);
  if (!SOCenter::Instance().CampSoCenter().GetCampSo(key)) return;
  if (!allCampDict.Contains(campID)) allCampDict.Set(campID, engine::Handle<CampPresenter>(presenter));
  if (!allCampClearLevelDict.Contains(campID)) allCampClearLevelDict.Set(campID, 0);
  // While the tutorial quest is unfinished, the first camp is set to -1 and given level 0, so
  // clearing that level brings it to 0 and level 1 follows.
  if (campID == TUTORIAL_CAMP_ID && root && !root->GetQuestsManager().QuestIDFinished(TUTORIAL_QUEST_ID)) {
    allCampClearLevelDict.Set(campID, -1);
    key = LevelKey(campID, 0);
  }
  presenter->SetCampSoInfo(SOCenter::Instance().CampSoCenter().GetCampSo(key), false);
}

CampPresenter* CampManager::GetCamp(std::string_view campID) const {
  const engine::Handle<CampPresenter>* found = allCampDict.Find(std::string(campID));
  return found ? found->Get() : nullptr;
}

bool CampManager::IsGetRewardForCamp(const std::string& areaID, int level) const {
  return IsLevelCleared(areaID, level);
}

// The guards come first because PlayerEnterOrExitActivityArea ends by giving a target to the
// enemies already in the area.
void CampManager::StartGenEnemyForCamp(const std::string& campID) {
  CampPresenter* camp = GetCamp(campID);
  if (!camp) return;
  camp->GenOrHideFixedEnemy(true);
  camp->PlayerEnterOrExitActivityArea(true);
}

void CampManager::JudgeCurrentCampState(const std::string& campID) {
  CampPresenter* camp = GetCamp(campID);
  // A count of 0 means that the waves have nothing left to spawn. It falls with each spawn, not
  // with each kill, so the caller must know that the area is empty.
  if (!camp || camp->TotalNeedGenEnemyCount != 0) return;
  GameCenter* root = GameCenter::Instance();
  if (!root) return;
  const PlayerPresenter* player = CurrentPlayer();
  if (!player || player->CampID() != campID) return;
  const bool tutorialOver = CampRules::EarlyAccessFinished();
  if (tutorialOver)
    if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShot(SEPlayer::SoundEffectType::CampSucceed);
  // This must run before SetCampSoInfo below, since the presenter still needs the cleared level's
  // record for its report and its close-door trigger.
  camp->OnClearAllEnemy();
  int& level = allCampClearLevelDict[campID];
  level += 1;
  const int cleared = level;
  if (campID.starts_with("Camp_1_3"))
    NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::ClearCampOnceTime);
  const CampSo* clearedSo = FindLevel(campID, cleared);
  if (clearedSo)
    for (const auto& [goods, count] : clearedSo->CompleteLoots)
      if (goods != GoodsType::Coin) root->GetPackageManager().AddGoods(goods, count);

  if (cleared >= CONQUERED_LEVEL) {
    if (DoorPresenter* inner = camp->SecondDoor()) {
      CameraHelper::ChangeFollowTarget(inner->lookTarget.Get());
      const CampSo* record = clearedSo;
      // The camera rests on the inner door for two seconds before the area is removed and the
      // dialog opens. GameCenter is fetched again because it may be gone by then.
      engine::After(2.0).BoundTo(*root).Do([this, campID, record] {
        if (GameCenter* again = GameCenter::Existing()) again->GetCreatureManager().RemoveEnemyArea(campID);
        if (record) OpenResultDialog(*record, nullptr);
      });
    } else {
      if (clearedSo) OpenResultDialog(*clearedSo, nullptr);
      root->GetCreatureManager().RemoveEnemyArea(campID);
    }
    camp->SetCampSoInfo(nullptr, true).RefreshCampState();
    if (const char* warehouse = CampRules::FreedWarehouse(campID))
      root->GetConstructionManager().CreatNpc(warehouse);
    return;
  }
  // With this entry IsRefreshing stays true, so neither guards nor waves of the next level start
  // until the presenter writes a real due time. In the tutorial no entry is made and the next
  // level is not held back.
  if (tutorialOver) AllCampRefreshTimeDict.Set(campID, REFRESH_NEVER);
  if (const CampSo* next = FindLevel(campID, cleared + 1))
    camp->SetCampSoInfo(next, false).RefreshCampState();
  if (clearedSo) OpenResultDialog(*clearedSo, nullptr);
}

void CampManager::OpenResultDialog(const CampSo& campSo, std::function<void()> onDismissHandle) {
  if (!CampRules::EarlyAccessFinished()) return;
  if (CampResultDialog* dialog = DialogManager::GetDialog<CampResultDialog>())
    dialog->Init(campSo, std::move(onDismissHandle)).Show();
}

void CampManager::OnRefreshTick() {
  if (AllCampRefreshTimeDict.Empty()) return;
  const double now = GameClock();
  // Due ids are gathered first, so the dictionary is not iterated while spawning or erasing could
  // change it.
  std::vector<std::string> due;
  for (const auto& [id, time] : AllCampRefreshTimeDict)
    if (time <= now) due.push_back(id);
  for (const std::string& id : due)
    if (CampPresenter* camp = GetCamp(id)) camp->GenOrHideFixedEnemy(true);
  for (const std::string& id : due) AllCampRefreshTimeDict.Erase(id);
}
