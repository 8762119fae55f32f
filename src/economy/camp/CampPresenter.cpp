/*
 * Runs one camp's fight together with its doors, countdown and board. OnStart gets the level from
 * CampManager and subscribes to two area events: GenOrHideFixedEnemy answers the first with
 * guards, PlayerEnterOrExitActivityArea the second with waves, and OnUpdate then calls
 * StartGenEnemy while NeedGenEnemy is set. Spawns lower TotalNeedGenEnemyCount; once it is 0,
 * CampManager can judge the level cleared, call OnClearAllEnemy and hand over the next record. The
 * due time that holds back a new fight lives in CampManager under the camp's id.
 */
#include "economy/camp/CampPresenter.h"
#include "combat/player/CurrentPlayer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "combat/CreatureManager.h"
#include "combat/enemy/Enemy.h"
#include "combat/enemy/EnemyArea.h"
#include "combat/player/PlayerPresenter.h"
#include "economy/camp/CampBillboardPresenter.h"
#include "economy/camp/CampManager.h"
#include "economy/camp/CampRules.h"
#include "economy/camp/DoorPresenter.h"
#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/time/Timer.h"
#include "engine/ui/Text.h"
#include "foundation/NotificationCenter.h"
#include "services/analytics/Tracker.h"
#include "shell/GameCenter.h"
#include "shell/hud/MainUIPresenter.h"
#include "shell/hud/TriggerPresenter.h"
#include "shell/hud/UIManager.h"
#include "world/construction/ConstructionManager.h"
#include "world/island/IslandEnemyLocations.h"
#include "world/island/IslandLayout.h"
#include "world/loot/LootsManager.h"

BRISKTOR_COMPONENT(CampPresenter);

namespace {

using Belonging = GameConstant::CreatureBelonging;

void SetRidingButton(bool show) {
  if (GameCenter* root = GameCenter::Existing())
    if (MainUIPresenter* hud = root->GetUIManager().GetMainUIPresenter()) hud->ChangeRidingBtnState(show);
}

}  // namespace

DoorPresenter* CampPresenter::FirstDoor() const {
  return firstDoorPresenter.Get();
}

DoorPresenter* CampPresenter::SecondDoor() const {
  return secondDoorPresenter.Get();
}

double CampPresenter::Now() const {
  return Ctx().GetClock().Time();
}

// Looked up on each call, not kept, because CampManager removes the area of a conquered camp.
// Callers must allow for null.
EnemyArea* CampPresenter::Area() const {
  GameCenter* root = GameCenter::Existing();
  return root ? root->GetCreatureManager().GetEnemyArea(campID) : nullptr;
}

// Camp_1_2 at level 1 becomes 1_2_1; an id without the prefix is used whole.
std::string CampPresenter::LevelLabel() const {
  std::string id = campSo.CampID;
  if (id.starts_with("Camp_")) id = id.substr(5);
  return id + "_" + campSo.CampLevel;
}

// No entry means no wait. With a due time of 160 the camp is refreshing at 159.9 and no longer at
// 160.
bool CampPresenter::IsRefreshing() const {
  GameCenter* root = GameCenter::Existing();
  if (!root) return false;
  const int* due = root->GetCampManager().AllCampRefreshTimeDict.Find(campID);
  return due && Now() < *due;
}

// Copies the record and drops all wave progress, but leaves the doors alone, so callers follow it
// with RefreshCampState. CampManager judges a level at a count of exactly 0, so NOT_STARTED must
// never be 0, or an unstarted level could pass as finished.
CampPresenter& CampPresenter::SetCampSoInfo(const CampSo* record, bool unlock) {
  hasCampSo_ = record != nullptr;
  campSo = record ? *record : CampSo{};
  isUnlock = unlock;
  ResetData();
  if (campBillboardPresenter) campBillboardPresenter->Init(CurCampSo());
  TotalNeedGenEnemyCount = NOT_STARTED;
  curLevelTotalCount = NOT_STARTED;
  return *this;
}

bool CampPresenter::BoardShouldShow() const {
  return CampRules::EarlyAccessFinished() && !isUnlock;
}

// Reads isUnlock, so it must run after SetCampSoInfo. The outer door opens in either case, while
// the inner one opens for a conquered camp alone. Such a camp has no waves left for a death to
// pause, so its observer is dropped.
void CampPresenter::RefreshCampState() {
  if (campBillboardPresenter) campBillboardPresenter->GetObject().SetActive(BoardShouldShow());
  boardRuleApplied_ = CampRules::EarlyAccessFinished();
  if (firstDoorPresenter) firstDoorPresenter->OpenDoor();
  if (secondDoorPresenter) {
    if (isUnlock) {
      secondDoorPresenter->OpenDoor();
      NotificationCenter::DefaultCenter().RemoveObserver(this, NotificationCenter::Name::PlayerDeath);
    } else {
      secondDoorPresenter->CloseDoor(false);
    }
  }
}

// A wave found in these maps counts as started and is not started again, so clearing them lets the
// whole level begin anew. The maps and startOrder_ must be cleared together, because StartGenEnemy
// uses one to index the others.
void CampPresenter::ResetData() {
  allNeedToCreateDict.clear();
  assignEnemyNeedToCreateDict.clear();
  startOrder_.clear();
  genIndexDict.clear();
  genTimeDict.clear();
}

// Brings the guards when the player comes near, or clears the area when he leaves or when camps
// may not spawn. CampManager's ticker also calls it once a refresh time has passed, so the check
// that the player is in the area has to be made here.
void CampPresenter::GenOrHideFixedEnemy(bool startGen) {
  GameCenter* root = GameCenter::Existing();
  if (!root) return;
  EnemyArea* area = Area();
  if (startGen && CampRules::CampCanGenEnemy()) {
    if (!hasCampSo_ || !area || area->enemyLocationInfos().empty() || !area->IsPlayerInGenArea() ||
        IsRefreshing())
      return;
    // A door still shut at this point was closed for a refresh that is now over, so it opens and
    // its countdown ends.
    if (firstDoorPresenter && !firstDoorPresenter->IsOpen()) {
      firstDoorPresenter->OpenDoor();
      if (countDownObj) countDownObj->SetActive(false);
      timer.Cancel();
    }
    const auto& locations = area->enemyLocationInfos();
    for (const FixedCampEnemyConfig& guard : campSo.FixedCampEnemyConfigs) {
      const int index = guard.GeneratePositionIndex;
      // A guard whose position index lies outside the area's list is skipped, and the others still
      // come.
      if (index < 0 || index >= static_cast<int>(locations.size())) continue;
      const GameConstant::TerrainLocationInfo& at = locations[static_cast<size_t>(index)];
      if (Enemy* enemy =
              root->GetCreatureManager().GetEnemy(guard.SingleEnemyConfig, Belonging::Camp, at, campID))
        enemy->GetObject().SetRotation(at.Rotation);
    }
  } else {
    if (area) area->ClearEnemy();
    // After a clear the due time is REFRESH_NEVER. A player who leaves without touching the
    // close-door trigger starts the real countdown here; a door already shut keeps the countdown
    // it has.
    if (IsRefreshing() && firstDoorPresenter && firstDoorPresenter->IsOpen()) NeedCloseDoor(true);
  }
  ClearEnemyCount = 0;
}

// Entering starts the level from its first wave, and leaving throws its progress away. Leaving
// also clears enemies and loot and opens the outer door, so a later entry meets a fresh fight.
void CampPresenter::PlayerEnterOrExitActivityArea(bool enter) {
  GameCenter* root = GameCenter::Existing();
  if (!root) return;
  EnemyArea* area = Area();
  if (!enter || !CampRules::CampCanGenEnemy()) {
    ResetData();
    NeedGenEnemy = false;
    pausedByDeath_ = false;
    ClearEnemyCount = 0;
    if (area) area->ClearEnemy();
    if (firstDoorPresenter) firstDoorPresenter->OpenDoor();
    root->GetLootsManager().ClearLootsForArea(campID);
    return;
  }
  if (!hasCampSo_ || IsRefreshing()) return;
  if (PlayerPresenter* player = CurrentPlayer(); player && player->IsRiding()) {
    player->StopRiding();
    SetRidingButton(false);
  }
  // GetEnemyRandom draws against this sum, so it must be ready before StartGenEnemy runs below.
  totalWeight = 0;
  for (const SingleEnemyConfig& pick : campSo.NormalEnemyConfigs) totalWeight += pick.PickWeight();
  int total = 0;
  // With an empty pool a random wave can spawn nothing, so it counts for nothing.
  if (!campSo.NormalEnemyConfigs.empty())
    for (const SingleGenerateConfig& wave : campSo.GenerateConfigs) total += wave.GenerateCount;
  for (const ::AssignEnemyGenerateConfig& wave : campSo.AssignEnemyGenerateConfig)
    total += wave.GenerateCount;
  // Random waves of 3 and 2 and a named wave of 1 give 6. Each spawn attempt takes one off until 0
  // is left.
  TotalNeedGenEnemyCount = total;
  curLevelTotalCount = total;
  ClearEnemyCount = 0;
  ResetData();
  if (firstDoorPresenter) firstDoorPresenter->CloseDoor(true);
  NeedGenEnemy = true;
  pausedByDeath_ = false;
  // Wave times count from this moment, so it is set before the first StartGenEnemy call.
  startGenEnemyTime = Now();
  StartGenEnemy();
  // Done last, so the guards already standing there turn on the player along with the first wave.
  if (area) area->SetAllEnemyTarget();
}

// Works in two steps: waves whose time has come are entered in the maps, then each started wave
// spawns at most one enemy per call, if its count and interval allow. Calling it on each update is
// what spreads a wave over time.
void CampPresenter::StartGenEnemy() {
  if (!hasCampSo_ || TotalNeedGenEnemyCount <= 0) return;
  const double elapsed = Now() - startGenEnemyTime;
  const int randomCount = static_cast<int>(campSo.GenerateConfigs.size());
  const bool poolEmpty = campSo.NormalEnemyConfigs.empty();
  for (int i = 0; i < randomCount && !poolEmpty; ++i) {
    const SingleGenerateConfig& wave = campSo.GenerateConfigs[static_cast<size_t>(i)];
    // The comparison is strict here but not for named waves: at an elapsed time of exactly 0, a
    // named wave set to 0 starts and a random one waits for a later call.
    if (wave.GenerateTs < elapsed && !allNeedToCreateDict.contains(i) && !genIndexDict.contains(i) &&
        !genTimeDict.contains(i)) {
      allNeedToCreateDict[i] = wave;
      genIndexDict[i] = 0;
      // A last spawn time far in the past lets the first enemy come without waiting: at time 50
      // with an interval of 2, 50 + 999 is well above 2.
      genTimeDict[i] = -999;
      startOrder_.emplace_back(i, false);
    }
  }
  for (int i = 0; i < static_cast<int>(campSo.AssignEnemyGenerateConfig.size()); ++i) {
    const ::AssignEnemyGenerateConfig& wave = campSo.AssignEnemyGenerateConfig[static_cast<size_t>(i)];
    // Both kinds share genIndexDict and genTimeDict, so named waves are numbered after the random
    // ones: with 3 random waves, named wave 0 has key 3.
    const int key = i + randomCount;
    if (!assignEnemyNeedToCreateDict.contains(i) && wave.GenerateTs <= elapsed &&
        !genIndexDict.contains(key) && !genTimeDict.contains(key)) {
      assignEnemyNeedToCreateDict[i] = wave;
      genIndexDict[key] = 0;
      genTimeDict[key] = -999;
      startOrder_.emplace_back(i, true);
    }
  }
  const double now = Now();
  // Random waves first, then named ones, each in the order they started.
  for (const bool named : {false, true}) {
    // The loop walks a copy, so a change to startOrder_ during a spawn cannot upset it.
    for (const auto& [index, isNamed] : std::vector<std::pair<int, bool>>(startOrder_)) {
      // NeedGenEnemy is read for each wave, so the rest stop at once if it is cleared midway.
      if (isNamed != named || !NeedGenEnemy) continue;
      const int key = named ? index + randomCount : index;
      const int count =
          named ? assignEnemyNeedToCreateDict[index].GenerateCount : allNeedToCreateDict[index].GenerateCount;
      const float interval =
          named ? assignEnemyNeedToCreateDict[index].Interval : allNeedToCreateDict[index].Interval;
      // A wave is done when its count is reached. With an interval of 2 and a last spawn at 10,
      // the next comes just after 12, not at 12 itself.
      if (genIndexDict[key] >= count || now - genTimeDict[key] <= interval) continue;
      if (named) {
        GenAssignEnemy(key, assignEnemyNeedToCreateDict[index]);
      } else {
        GenRandomEnemy(key, allNeedToCreateDict[index].GeneratePosition);
      }
    }
  }
}

// A negative position asks for a random cave, and one past the end is logged once and then treated
// the same way. With 4 caves the draw gives 0 to 2, and with one cave 0. With no caves the result
// is still 0, so callers check it against the list before using it.
int CampPresenter::CavePosition(int position) {
  const int caveCount = static_cast<int>(caves.size());
  if (position >= caveCount) {
    if (!badCaveLogged_) engine::LogError("巢穴配置有问题");
    badCaveLogged_ = true;
    position = -1;
  }
  // The last cave is kept for named waves: a random one is never drawn there.
  if (position < 0) position = Ctx().GetRandom().RangeInt(0, std::max(caveCount - 1, 1));
  return position;
}

// Both generators call this even when no enemy could be made. Otherwise a missing cave or a failed
// spawn would keep the total above 0, and the level could not be judged cleared.
void CampPresenter::SpawnedOne(int waveKey) {
  genTimeDict[waveKey] = Now();
  genIndexDict[waveKey] += 1;
  TotalNeedGenEnemyCount -= 1;
}

void CampPresenter::GenRandomEnemy(int waveKey, int position) {
  GameCenter* root = GameCenter::Existing();
  const int cave = CavePosition(position);
  const SingleEnemyConfig* pick = GetEnemyRandom();
  if (root && pick && cave < static_cast<int>(caves.size()) && caves[static_cast<size_t>(cave)]) {
    const engine::Object& at = *caves[static_cast<size_t>(cave)];
    if (Enemy* enemy = root->GetCreatureManager().GetEnemy(*pick, Belonging::Camp,
                                                           {at.Position(), at.Rotation()}, campID))
      enemy->SetTarget();
  }
  SpawnedOne(waveKey);
}

void CampPresenter::GenAssignEnemy(int waveKey, const ::AssignEnemyGenerateConfig& wave) {
  GameCenter* root = GameCenter::Existing();
  const int cave = CavePosition(wave.GeneratePosition);
  if (root && cave < static_cast<int>(caves.size()) && caves[static_cast<size_t>(cave)]) {
    const engine::Object& at = *caves[static_cast<size_t>(cave)];
    if (Enemy* enemy = root->GetCreatureManager().GetEnemy(
            wave.CreatureID, Belonging::Camp, {at.Position(), at.Rotation()}, campID, wave.CreatureLevel))
      enemy->SetTarget();
  }
  SpawnedOne(waveKey);
}

// Each entry scores its weight plus a random part bounded by the other entries' weight, and the
// highest score wins. With weights 1 and 3, the first adds a draw bounded by 3 to 1, the second a
// draw bounded by 1 to 3. Heavier entries are favoured, but the chances are not in exact
// proportion to the weights. An empty pool gives null.
const SingleEnemyConfig* CampPresenter::GetEnemyRandom() {
  weightList.clear();
  const auto& pool = campSo.NormalEnemyConfigs;
  for (size_t i = 0; i < pool.size(); ++i) {
    const int weight = pool[i].PickWeight();
    const int score = weight + Ctx().GetRandom().RangeInt(0, totalWeight - weight);
    weightList.emplace_back(static_cast<int>(i), score);
  }
  if (weightList.empty()) return nullptr;
  // The stable sort keeps pool order among equal scores, so a tie goes to the earlier entry.
  std::stable_sort(weightList.begin(), weightList.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  return &pool[static_cast<size_t>(weightList.front().first)];
}

// During the tutorial the door is not closed and no refresh wait begins.
void CampPresenter::NeedCloseDoor(bool needPlayAudio) {
  if (!CampRules::EarlyAccessFinished()) return;
  CloseDoorTriggerEntered(needPlayAudio);
}

void CampPresenter::CloseDoorTriggerEntered(bool needPlayAudio) {
  GameCenter* root = GameCenter::Existing();
  if (!root) return;
  if (closeDoorTrigger) closeDoorTrigger->GetObject().SetActive(false);
  if (firstDoorPresenter) firstDoorPresenter->CloseDoor(needPlayAudio);
  // Replaces REFRESH_NEVER with a real due time. The clock is rounded down to fit the whole-second
  // entry, so at 100.7 the wait counts from 100.
  root->GetCampManager().AllCampRefreshTimeDict.Set(campID,
                                                    static_cast<int>(std::floor(Now())) + REFRESH_SECONDS);
  // An earlier countdown is stopped first, so two tickers never write the same text.
  timer.Cancel();
  timer = engine::Every(1.0).BoundTo(*this).Do([this] { OnCountDownTick(); });
}

void CampPresenter::OnCountDownTick() {
  GameCenter* root = GameCenter::Existing();
  if (!root || !hasCampSo_) return;
  const int* due = root->GetCampManager().AllCampRefreshTimeDict.Find(campSo.CampID);
  if (!due) return;
  // Rounded up, so 0.4 seconds left still shows 00:01, and 74.2 shows 01:15.
  const int remaining = static_cast<int>(std::ceil(*due - Now()));
  if (remaining <= 0) {
    if (firstDoorPresenter) firstDoorPresenter->OpenDoor();
    if (countDownObj) countDownObj->SetActive(false);
    timer.Cancel();
    return;
  }
  if (countDownObj) countDownObj->SetActive(true);
  if (countDownText) countDownText->SetText(fmt::format("{:02}:{:02}", remaining / 60, remaining % 60));
}

// The wave maps and startGenEnemyTime survive the pause, so waves go on from the count they had
// reached, and those that fell due meanwhile start on the next update.
void CampPresenter::ContinueGenEnemy() {
  // Only waves that a death paused go on: a camp just cleared or refreshing has none.
  if (!pausedByDeath_) return;
  pausedByDeath_ = false;
  NeedGenEnemy = true;
}

void CampPresenter::ChallengeFail() {
  if (hasCampSo_) Tracker::Send("close_camp", "fail", LevelLabel());
}

// Closes a won level while campSo still holds its record; the label and the level check below
// depend on that. Waves stop, the way out opens, leftover loot goes and the riding button returns.
void CampPresenter::OnClearAllEnemy() {
  GameCenter* root = GameCenter::Existing();
  Tracker::Send("close_camp", "clear", LevelLabel());
  NeedGenEnemy = false;
  pausedByDeath_ = false;
  if (firstDoorPresenter) firstDoorPresenter->OpenDoor();
  if (CampRules::EarlyAccessFinished() && closeDoorTrigger)
    closeDoorTrigger->GetObject().SetActive(campSo.Level() < 3);
  if (root) root->GetLootsManager().ClearLootsForArea(campID);
  SetRidingButton(true);
}

// Gives the fight up instead of resuming it: with the pause flag cleared, ContinueGenEnemy does
// nothing, and the waves begin again on the next entry.
void CampPresenter::OnReviveOutside() {
  ResetData();
  NeedGenEnemy = false;
  pausedByDeath_ = false;
  if (firstDoorPresenter) firstDoorPresenter->OpenDoor();
  if (EnemyArea* area = Area()) area->ClearEnemy();
  if (GameCenter* root = GameCenter::Existing()) root->GetLootsManager().ClearLootsForArea(campID);
}

void CampPresenter::OnCreate() {
  // The island names the spot before each camp's gate; the yard lies behind it.
  const IslandLayout& island = IslandLayout::Instance();
  // Without a matching site the camp keeps the position it already has.
  if (const IslandSite* site = island.FindSite(campID))
    GetObject().SetPositionAndRotation(IslandEnemyLocations::CampYardCenter(*site, island),
                                       engine::Euler(0, site->yaw, 0));
  if (closeDoorTrigger) {
    closeDoorTrigger->GetObject().SetActive(false);
    closeDoorTrigger->OnPlayerEnter = [this] { NeedCloseDoor(true); };
  }
  if (countDownObj) countDownObj->SetActive(false);
  NotificationCenter::DefaultCenter().AddObserver(this, NotificationCenter::Name::PlayerDeath, [this] {
    // The flag must take NeedGenEnemy before the next line clears it. It also keeps its own value,
    // so a second death notice does not erase the pause.
    pausedByDeath_ = pausedByDeath_ || NeedGenEnemy;
    NeedGenEnemy = false;
  });
}

void CampPresenter::OnStart() {
  GameCenter* root = GameCenter::Existing();
  if (!root) return;
  CampManager& camps = root->GetCampManager();
  // AddCamp comes first because it sets the record and isUnlock, which RefreshCampState and the
  // checks below read.
  camps.AddCamp(campID, this);
  RefreshCampState();
  EnemyArea* area = Area();
  // A conquered camp takes no area events, so it never spawns guards or waves again.
  if (!isUnlock && area) {
    area->OnPlayerEnterGenArea.Subscribe(*this, [this](bool enter) { GenOrHideFixedEnemy(enter); });
    area->OnPlayerEnterActivityArea.Subscribe(*this,
                                              [this](bool enter) { PlayerEnterOrExitActivityArea(enter); });
    subscribed_ = true;
    // Already standing in it (a launch inside the camp's view): the guards come at once.
    if (area->IsPlayerInGenArea()) GenOrHideFixedEnemy(true);
  }
  if (isUnlock) {
    ConstructionManager& constructions = root->GetConstructionManager();
    const char* warehouse = CampRules::FreedWarehouse(campID);
    // Serves camps conquered in an earlier run; the check avoids a second helper at the same
    // warehouse.
    if (warehouse && !constructions.WareHouseNpcIsShowing(warehouse)) constructions.CreatNpc(warehouse);
  }
}

void CampPresenter::OnUpdate(float) {
  // The tutorial may end during this run: the board follows at once, the doors stay.
  if (!boardRuleApplied_ && CampRules::EarlyAccessFinished()) {
    boardRuleApplied_ = true;
    if (campBillboardPresenter) campBillboardPresenter->GetObject().SetActive(BoardShouldShow());
  }
  if (NeedGenEnemy && !isUnlock) StartGenEnemy();
}

// The observer's callback holds this, so it must be removed before the presenter is gone.
void CampPresenter::OnDestroy() {
  NotificationCenter::DefaultCenter().RemoveObserver(this, NotificationCenter::Name::PlayerDeath);
}
