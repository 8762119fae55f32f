/*
 * Runs a wave trial that starts when the player enters an enemy area and stops when they leave or
 * die. Entering clears the area and starts a wave, whose configuration becomes a time-ordered
 * spawn queue; updates release the due spawns and, once the queue is empty, watch the area until
 * the boss or the next wave can come. Leaving and dying both go through StopRun, but dying also
 * works out a reward, opens the result dialog and raises the best wave. Updates do nothing unless
 * the state is Trialing.
 */
#include "progression/trial/EndlessTrial.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/CreatureManager.h"
#include "combat/enemy/Enemy.h"
#include "combat/enemy/EnemyArea.h"
#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "progression/arena/BossComingDialog.h"
#include "progression/trial/EndlessTrailResultDialog.h"
#include "progression/trial/EndlessTrialManager.h"
#include "shell/GameCenter.h"
#include "shell/data/SOCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/hud/MainUIPresenter.h"
#include "shell/hud/UIManager.h"
#include "world/island/IslandLayout.h"

BRISKTOR_COMPONENT(EndlessTrial);

namespace {

const EndlessTrailMetaModel& Waves() {
  return SOCenter::Instance().EndlessTrailSOCenter().EndlessTrailMetaModel;
}

void ShowProgress(bool show) {
  if (GameCenter* root = GameCenter::Existing())
    if (MainUIPresenter* hud = root->GetUIManager().GetMainUIPresenter())
      hud->SetChallengeProgressVisible(show);
}

}  // namespace

std::deque<EndlessTrial::GenModel> EndlessTrial::BuildQueue(const EndlessTrailMetaModel::Wave& wave) {
  std::vector<GenModel> queued;
  for (const EndlessTrailMetaModel::GenPoint& stream : wave.GenPoints) {
    // Each config stands in the rotation as often as its rounded rate, and the spawns walk it in a
    // circle: rates 2 and 1 with 5 spawns give A, A, B, A, A. With a start of 3 and an interval of
    // 2 they fall at 3, 5, 7, 9 and 11 seconds.
    std::vector<const SingleEnemyConfig*> rotation;
    for (const SingleEnemyConfig& config : stream.EnemyConfigs) {
      // Halves go to the even neighbour: 0.5 stands no time, 2.5 twice.
      const long repeats = std::lrint(config.DisplayRate);
      for (long i = 0; i < repeats; ++i) rotation.push_back(&config);
    }
    // A stream whose rates all round to nothing is skipped; the modulo below would otherwise
    // divide by zero.
    if (rotation.empty()) continue;
    for (int j = 0; j < stream.TotalGenCount; ++j)
      queued.push_back({stream.StartGenTime + static_cast<float>(j) * stream.GenInterval, stream.Index,
                        *rotation[static_cast<size_t>(j) % rotation.size()]});
  }
  // Streams are appended one after another, so their times interleave only after this sort;
  // UpdateTrial looks at the front alone and relies on the order.
  std::stable_sort(queued.begin(), queued.end(),
                   [](const GenModel& a, const GenModel& b) { return a.time < b.time; });
  return {queued.begin(), queued.end()};
}

// Sums the coins of the waves after the old best, so a wave already beaten is not paid again: best
// 3 and reached 5 pay waves 4 and 5. If reached is not above best, the loop is empty and the least
// reward is paid.
int EndlessTrial::RewardFor(const EndlessTrailMetaModel& waves, int best, int reached) {
  int reward = 0;
  for (int index = std::max(best + 1, 1); index <= reached; ++index)
    if (const EndlessTrailMetaModel::Wave* wave = waves.WaveAt(index)) reward += wave->ChallengeCoinCount;
  return reward > 0 ? reward : kLeastReward;
}

double EndlessTrial::Now() const {
  return Ctx().GetClock().Time();
}

EnemyArea* EndlessTrial::GetEnemyArea() const {
  GameCenter* root = GameCenter::Existing();
  return root ? root->GetCreatureManager().GetEnemyArea(CreatureManager::ENDLESS_TRIAL_ID) : nullptr;
}

Enemy* EndlessTrial::Boss() const {
  return boss.Get();
}

engine::Vec3 EndlessTrial::PlayerRebonPos() const {
  return playerRebornPoint ? playerRebornPoint->Position() : GetObject().Position();
}

engine::Quat EndlessTrial::PlayerRebornRotation() const {
  return playerRebornPoint ? playerRebornPoint->Rotation() : GetObject().Rotation();
}

void EndlessTrial::OnCreate() {
  // The island names where the trial's circle lies.
  const IslandLayout& island = IslandLayout::Instance();
  if (const IslandSite* site = island.FindSite(CreatureManager::ENDLESS_TRIAL_ID))
    GetObject().SetPositionAndRotation(site->position, engine::Euler(0, site->yaw, 0));
  // Revived by the gate, looking at the circle.
  if (const IslandSite* revive = island.FindSite("EndlessTrialRevive"); revive && playerRebornPoint)
    playerRebornPoint->SetPositionAndRotation(revive->position, engine::Euler(0, revive->yaw, 0));
  if (EnemyArea* area = GetEnemyArea()) {
    // The spawn points stand where the island's trial location puts them.
    const auto& spots = area->enemyLocationInfos();
    for (size_t i = 0; i < genPoints.size() && i < spots.size(); ++i)
      if (engine::Object* point = genPoints[i].Get())
        point->SetPositionAndRotation(spots[i].Position, spots[i].Rotation);
    area->OnPlayerEnterActivityArea.Subscribe(*this, [this](bool enter) { OnPlayerEnter(enter); });
  } else {
    engine::LogError("no enemy area {}", CreatureManager::ENDLESS_TRIAL_ID);
  }
  if (GameCenter* root = GameCenter::Existing()) root->GetEndlessTrialManager().SetEndlessTrial(this);
}

void EndlessTrial::OnDestroy() {
  // The manager is cleared only if it still holds this trial, so a later one that has registered
  // itself stays.
  if (GameCenter* root = GameCenter::Existing())
    if (root->GetEndlessTrialManager().GetEndlessTrial() == this)
      root->GetEndlessTrialManager().SetEndlessTrial(nullptr);
}

void EndlessTrial::OnUpdate(float) {
  UpdateTrial();
}

void EndlessTrial::OnPlayerEnter(bool enter) {
  if (!enter) {
    GiveUp();
    return;
  }
  // Leftover enemies would count against the thinned-out limit of the new wave.
  if (EnemyArea* area = GetEnemyArea()) area->ClearEnemy();
  GameCenter* root = GameCenter::Existing();
  StartTrial(
      EndlessTrialManager::StartWaveFor(root ? root->GetEndlessTrialManager().HistoryBestWaveIndex : 0));
}

// Serves both the first wave and each following one. Enemies still standing from the previous wave
// are left alone, and they count in CheckRemainingEnemies for the new wave too.
void EndlessTrial::StartTrial(int index) {
  boss = nullptr;
  isGeneratedBoss = false;
  currentWaveIndex = index;
  const EndlessTrailMetaModel::Wave* wave = Waves().WaveAt(index);
  currentWaveModel = wave ? *wave : EndlessTrailMetaModel::Wave{};
  trialStartTime = Now();
  haveBoss = currentWaveModel.HasBoss();
  if (GameCenter* root = GameCenter::Existing())
    if (MainUIPresenter* hud = root->GetUIManager().GetMainUIPresenter()) {
      hud->RefreshArenaProgress(std::to_string(index));
      hud->SetChallengeProgressVisible(true);
    }
  genQueue = BuildQueue(currentWaveModel);
  currentState = State::Trialing;
  totalCount = static_cast<int>(genQueue.size());
}

void EndlessTrial::UpdateTrial() {
  if (currentState != State::Trialing) return;
  if (genQueue.empty()) {
    CheckRemainingEnemies();
    return;
  }
  // At most one spawn leaves per update, so spawns due at the same time come out on successive
  // updates.
  if (Now() - trialStartTime < genQueue.front().time) return;
  // Copied before the pop, which destroys the queue's element.
  const GenModel next = genQueue.front();
  genQueue.pop_front();
  Spawn(next.enemyConfig, next.genPoint, false);
}

void EndlessTrial::CheckRemainingEnemies() {
  EnemyArea* area = GetEnemyArea();
  if (area && static_cast<int>(area->Enemies().size()) >= kThinnedOut) return;
  if (haveBoss) {
    if (!isGeneratedBoss) {
      GenBoss();
      return;
    }
    if (IsBossAlive()) return;
  }
  StartTrial(currentWaveIndex + 1);
}

void EndlessTrial::GenBoss() {
  if (!haveBoss) return;
  // The warning covers the boss's arrival; the wave goes on behind it.
  if (BossComingDialog* warning = DialogManager::GetDialog<BossComingDialog>()) warning->Show();
  Spawn(currentWaveModel.Boss, currentWaveModel.BossPoint, true);
  // Set even if Spawn found no point; boss then stays null, IsBossAlive gives false and the wave
  // can move on.
  isGeneratedBoss = true;
}

bool EndlessTrial::IsBossAlive() const {
  const EnemyArea* area = GetEnemyArea();
  const Enemy* current = boss.Get();
  if (!area || !current) return false;
  const auto& enemies = area->Enemies();
  // A boss that has left the area's list counts as dead even if the handle still resolves.
  return std::find(enemies.begin(), enemies.end(), current) != enemies.end();
}

void EndlessTrial::Spawn(const SingleEnemyConfig& config, int point, bool isBoss) {
  GameCenter* root = GameCenter::Existing();
  if (!root) return;
  if (point < 0 || static_cast<size_t>(point) >= genPoints.size() || !genPoints[static_cast<size_t>(point)]) {
    engine::LogError("endless trial: no spawn point {}", point);
    return;
  }
  const engine::Object& at = *genPoints[static_cast<size_t>(point)];
  Enemy* enemy =
      root->GetCreatureManager().GetEnemy(config, GameConstant::CreatureBelonging::EndlessTrial,
                                          {at.Position(), at.Rotation()}, CreatureManager::ENDLESS_TRIAL_ID);
  if (isBoss) boss = enemy;
}

void EndlessTrial::StopRun() {
  currentState = State::Idle;
  if (EnemyArea* area = GetEnemyArea()) area->ClearEnemy();
  genQueue.clear();
}

void EndlessTrial::GiveUp() {
  // Only a running trial is given up: leaving after a death has already ended the run.
  if (currentState != State::Trialing) return;
  StopRun();
  ShowProgress(false);
}

void EndlessTrial::OnPlayerDie() {
  StopRun();
  GameCenter* root = GameCenter::Existing();
  if (!root) return;
  EndlessTrialManager& manager = root->GetEndlessTrialManager();
  // The wave the player died in does not count: dying in wave 11 gives 10. StopRun leaves
  // currentWaveIndex untouched, so it can still be read here.
  const int reached = currentWaveIndex - 1;
  const int best = manager.HistoryBestWaveIndex;
  const int reward = RewardFor(Waves(), best, reached);
  DialogManager::GetDialog<EndlessTrailResultDialog>()
      ->Init(best, reached, reward, [] { ShowProgress(false); })
      ->Show();
  // Raised after the reward and the dialog have taken the old best; doing it earlier would leave
  // RewardFor no new waves to pay. This changes the field alone; writing it to storage is the job
  // of the manager's Save.
  if (reached > best) manager.HistoryBestWaveIndex = reached;
}
