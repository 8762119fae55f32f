/*
 * Runs a tower's challenge from the first step into its trigger to the victory dialog.
 * OnTriggerEnter starts a countdown, RefreshPrepareState turns its end into a camera and ring
 * sequence, and StartFighting hands over to RefreshFightingState, which runs per frame until
 * Finish or GiveUp. Progress is time spent inside the circle divided by the fight's duration; it
 * drives the shrinking radius, the progress bar and the choice of enemies. The flags isPreparing_,
 * isFighting_ and isFinished_ decide which step acts, and GiveUp returns the tower to where it can
 * be entered again.
 */
#include "progression/tower/Tower.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "combat/CreatureManager.h"
#include "combat/enemy/EnemyArea.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerHealth.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/Context.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/Tween.h"
#include "foundation/sound/SoundPresenter.h"
#include "progression/tower/CountDownUIPresenter.h"
#include "progression/tower/TowerManager.h"
#include "progression/tower/TowerVictoryDialog.h"
#include "services/analytics/Tracker.h"
#include "shell/GameCenter.h"
#include "shell/camera/CameraHelper.h"
#include "shell/data/SOCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/hud/UIManager.h"
#include "shell/package/PackageManager.h"
#include "world/construction/ConstructionManager.h"
#include "world/fog/FogManager.h"
#include "world/island/IslandEnemyLocations.h"
#include "world/island/IslandLayout.h"
#include "world/loot/LootsManager.h"

BRISKTOR_COMPONENT(Tower);

namespace {

constexpr const char* kProgressState = "Progress";
constexpr float kRingSeconds = 0.5f;
constexpr float kFightViewDelay = 2;

CountDownUIPresenter* CountDown() {
  GameCenter* root = GameCenter::Existing();
  return root ? root->GetUIManager().GetCountDownUIPresenter() : nullptr;
}

void HideCountDown() {
  if (CountDownUIPresenter* countDown = CountDown()) countDown->Hide();
}

void ShowCountDown(CountDownUIPresenter::CountDownType type, float secondsLeft) {
  // Rounding up shows 3 for 2.1 seconds left, so 0 does not appear while time remains.
  if (CountDownUIPresenter* countDown = CountDown())
    countDown->Show(type, static_cast<int>(std::ceil(secondsLeft)));
}

void RechooseMusic() {
  if (SoundPresenter* music = SoundPresenter::Instance()) music->AutoChangeBGM();
}

// Back to their pools without counting as killed, and the pickups lying there fly home.
void ClearArea(const std::string& id) {
  GameCenter* root = GameCenter::Existing();
  if (!root) return;
  if (EnemyArea* area = root->GetCreatureManager().GetEnemyArea(id)) area->ClearEnemy();
  root->GetLootsManager().ClearLootsForArea(id);
}

}  // namespace

double Tower::Now() const {
  return Ctx().GetClock().Time();
}

float Tower::CurrentProgress() const {
  // A duration of zero counts as complete, which also avoids the division.
  return fightingDuration_ > 0 ? currentDuration_ / fightingDuration_ : 1.f;
}

float Tower::CurrentDistance() const {
  // Shrinks linearly from maxDistance_ at progress 0 to MIN_DISTANCE at 1; at 0.25, three quarters
  // of the difference is still left.
  return MIN_DISTANCE + (1 - CurrentProgress()) * (maxDistance_ - MIN_DISTANCE);
}

float Tower::PrepareCountDown() const {
  return static_cast<float>(prepareEndTime_ - Now());
}

float Tower::AlertCountDown() const {
  return static_cast<float>(playerGaveUpEndTime_ - Now());
}

void Tower::OnCreate() {
  // The island names where each tower stands; its caves ring it.
  const IslandLayout& island = IslandLayout::Instance();
  if (const IslandSite* site = island.FindSite(ID)) {
    engine::Vec3 at = site->position;
    // Where the island reports no ground height, the site's own height stays.
    if (const auto ground = island.GroundHeight(at.x, at.z)) at.y = *ground;
    GetObject().SetPosition(at);
    for (size_t i = 0; i < enemyCaveList.size(); ++i)
      if (engine::Object* cave = enemyCaveList[i] ? enemyCaveList[i]->Parent() : nullptr)
        cave->SetPositionAndRotation(
            IslandEnemyLocations::TowerCavePosition(*site, static_cast<int>(i), island),
            engine::Euler(0, IslandEnemyLocations::TowerCaveYaw(*site, static_cast<int>(i)), 0));
  }
  trigger_ = GetObject().Get<engine::SphereCollider>();
  model_ = SOCenter::Instance().TowerSoCenter().GetTowerInfo(ID, 1);
  if (!model_) throw std::runtime_error("no tower definition " + ID + "_1");
  GameCenter* root = GameCenter::Existing();
  if (root) root->GetTowerManager().AddTower(*this);
  isFinished_ = root && root->GetTowerManager().IsTowerFinished(ID);
  // A tower already finished loses its enemy area and its trigger, so it cannot be started again.
  if (isFinished_) {
    if (root) root->GetCreatureManager().RemoveEnemyArea(ID);
    SetTriggerOn(false);
  }
  fightingDuration_ = model_->ShrinkDuration;
  maxDistance_ = model_->StartRadius;
  for (const auto& [label, portal] : model_->PortalEnemyConfigDict) {
    PortalModel record;
    // The record points into the tower's definition and does not copy it, so the definition must
    // outlive the tower.
    record.PortalEnemyConfig = &portal;
    // A bad index stops creation here, which lets the line below index the caves without a further
    // check.
    if (portal.PortalIndex < 0 || static_cast<size_t>(portal.PortalIndex) >= enemyCaveList.size())
      throw std::runtime_error(fmt::format("tower {}: portal {} has no cave", ID, portal.PortalIndex));
    record.GenPoint = enemyCaveList[static_cast<size_t>(portal.PortalIndex)];
    portalModels_.push_back(std::move(record));
  }
  SetRange(0);
}

void Tower::OnStart() {
  // With speed 0 the bar's animation does not advance by itself; UpdateProgressBar moves it by
  // replaying the state at a chosen point.
  if (progressBarAnimator) progressBarAnimator->speed = 0;
  if (isFinished_) {
    if (animator) animator->Play("Idle");
    if (activeParticle) activeParticle->Play();
    UpdateProgressBar(1);
  } else {
    UpdateProgressBar(0);
  }
}

void Tower::OnUpdate(float dt) {
  if (isFinished_) return;
  RefreshPrepareState();
  RefreshFightingState(dt);
}

void Tower::OnTriggerEnter(engine::Object& other) {
  if (!other.CompareTag("Player") || isFinished_ || isFighting_) return;
  isPreparing_ = true;
  prepareEndTime_ = Now() + GameConstant::TOWER_PREPARE_TIME;
  ShowCountDown(CountDownUIPresenter::CountDownType::StartFight, GameConstant::TOWER_PREPARE_TIME);
  // During the countdown the ring marks the trigger's own radius, the area the player must stay
  // in.
  SetRange(trigger_ ? trigger_->Radius() : 0);
}

void Tower::OnTriggerExit(engine::Object& other) {
  // Once the countdown has run out isPreparing_ is false, so stepping out while the ring grows no
  // longer calls the fight off.
  if (!other.CompareTag("Player") || !isPreparing_) return;
  HideCountDown();
  isPreparing_ = false;
  SetRange(0);
}

void Tower::RefreshPrepareState() {
  if (!isPreparing_) return;
  if (Now() <= prepareEndTime_) {
    ShowCountDown(CountDownUIPresenter::CountDownType::StartFight, PrepareCountDown());
    return;
  }
  HideCountDown();
  isPreparing_ = false;
  CameraHelper::ChangeToTowerView(&GetObject());
  seq_.Kill();
  // Before any time has been counted, this is the starting radius maxDistance_.
  const float r = CurrentDistance();
  engine::TweenSequence sequence = engine::Sequence().BoundTo(*this);
  if (rangeObj) sequence.Append(engine::ScaleTo(*rangeObj, engine::Vec3(2 * r, 0, 2 * r), kRingSeconds));
  // The fight starts when the ring has finished growing, or at once without a ring. The camera
  // switches to its fight position kFightViewDelay seconds later.
  sequence.AppendCallback([this] { StartFighting(); }).AppendInterval(kFightViewDelay).AppendCallback([] {
    CameraHelper::ChangeFlowPos(true);
  });
  seq_ = sequence;
}

void Tower::StartFighting() {
  PlayParticles(true);
  // During the fight, presence is judged by distance to the shrinking circle, so the trigger is
  // not needed.
  SetTriggerOn(false);
  isFighting_ = true;
  // Starting as inside makes a first frame outside count as leaving, which sets a fresh give-up
  // deadline.
  isPlayerInRange_ = true;
  currentDuration_ = 0;
  RechooseMusic();
  SendEvent("enter");
}

void Tower::RefreshFightingState(float dt) {
  if (!isFighting_) return;
  // Runs before the player is looked at, so enemies keep coming while the player is outside, at
  // the progress then reached.
  GenEnemy();
  PlayerPresenter* player = CurrentPlayer();
  if (!player) return;
  const engine::Vec3 a = GetObject().Position();
  const engine::Vec3 b = player->GetObject().Position();
  // Height is ignored and squares are compared, which spares a root: offsets of 3 and 4 give 25,
  // inside a radius of 6 (36). Exactly on the edge counts as outside.
  const float d2 = (a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z);
  const float r = CurrentDistance();
  if (d2 < r * r) {
    if (!isPlayerInRange_) HideCountDown();
    isPlayerInRange_ = true;
    // The time runs on while the player lies dead inside the circle.
    currentDuration_ += dt;
    if (CurrentProgress() >= 1) {
      // Finish has set the ring to 0 and the bar to 1; going on would draw the ring again at the
      // current distance.
      Finish();
      return;
    }
  } else {
    // The deadline is set on the frame of leaving, not on later frames outside, so it can run out.
    // Coming back and leaving again grants the full time anew.
    if (isPlayerInRange_) playerGaveUpEndTime_ = Now() + GameConstant::TOWER_GIVE_UP_TIME;
    isPlayerInRange_ = false;
    // The countdown stands still while the player is dead.
    if (!player->IsAlive()) playerGaveUpEndTime_ += dt;
    if (AlertCountDown() <= 0) {
      // GiveUp hides the countdown, and falling through would show it again.
      GiveUp();
      return;
    }
    ShowCountDown(CountDownUIPresenter::CountDownType::GiveUp, AlertCountDown());
  }
  SetRange(CurrentDistance());
  UpdateProgressBar(CurrentProgress());
}

void Tower::GenEnemy() {
  const float p = CurrentProgress();
  const double now = Now();
  for (PortalModel& portal : portalModels_) {
    const TowerInfoSo::PortalEnemyConfig& config = *portal.PortalEnemyConfig;
    // The periodic entry with the highest threshold not above the progress.
    const TowerInfoSo::GenerateEnemyConfig* periodic = nullptr;
    // Relies on ascending thresholds. With 0.2 and 0.6, progress 0.3 picks the first entry and 0.7
    // the second; progress 0.1 also picks the first, since the lowest entry serves until its
    // threshold is reached.
    for (const auto& [threshold, entry] : config.PeriodGenerateEnemyConfigs) {
      if (periodic && threshold > p) break;
      periodic = &entry;
      if (threshold > p) break;
    }
    // An interval of 0 or less turns periodic spawning off.
    if (periodic && periodic->GenerateConfigs.Interval > 0 &&
        now > portal.LastGenTime + periodic->GenerateConfigs.Interval) {
      Spawn(*periodic, portal);
      portal.LastGenTime = now;
    }
    for (const auto& [threshold, entry] : config.CriticalTimeGenerateEnemyConfigs) {
      // Remembering the last threshold queued keeps a crossed one from queueing again on the next
      // frame. If progress jumps past several, they are all queued in this pass.
      if (threshold <= portal.LastCriticalTimeGenerateEnemyProgress) continue;
      if (threshold > p) break;
      portal.LastCriticalTimeGenerateEnemyProgress = threshold;
      // The last spawn is set far in the past, so the burst's first enemy comes in this same pass
      // as long as the interval is shorter than that.
      portal.CriticalTimeGenerateEnemyModels.push_back({&entry, 0, -999});
    }
    // Returning true drops the burst. With a count of 3 and an interval of 2 seconds, enemies come
    // at about 0, 2 and 4 seconds, and the burst goes with the third. A pass spawns at most one
    // enemy per burst.
    std::erase_if(portal.CriticalTimeGenerateEnemyModels, [&](CriticalTimeGenerateEnemyModel& burst) {
      const TowerInfoSo::GenerateConfig& timing = burst.GenerateEnemyConfig->GenerateConfigs;
      if (timing.GenerateCount <= 0) return true;
      if (now < burst.LastGenTime + timing.Interval) return false;
      Spawn(*burst.GenerateEnemyConfig, portal);
      burst.LastGenTime = now;
      return ++burst.GeneratedCount >= timing.GenerateCount;
    });
  }
}

void Tower::Spawn(const TowerInfoSo::GenerateEnemyConfig& config, const PortalModel& portal) {
  GameCenter* root = GameCenter::Existing();
  const engine::Object* cave = portal.GenPoint.Get();
  if (!root || !cave || config.EnemyConfigs.empty()) return;
  const int count = static_cast<int>(config.EnemyConfigs.size());
  const SingleEnemyConfig& pick =
      config.EnemyConfigs[static_cast<size_t>(Ctx().GetRandom().RangeInt(0, count))];
  // The enemy is requested under the tower's ID, the same key ClearArea uses to find the area to
  // empty.
  root->GetCreatureManager().GetEnemy(pick, GameConstant::CreatureBelonging::Tower,
                                      {cave->Position(), cave->Rotation()}, ID);
}

void Tower::GiveUp() {
  PlayParticles(false);
  SendEvent("escape");
  // Reset after the event is sent, because FightFacts reports the progress reached.
  currentDuration_ = 0;
  CameraHelper::ChangeFlowPos(false);
  isFighting_ = false;
  // Lets the player step in again for another attempt.
  SetTriggerOn(true);
  ClearArea(ID);
  HideCountDown();
  SetRange(0);
  RechooseMusic();
  UpdateProgressBar(0);
}

void Tower::Finish() {
  PlayParticles(false);
  isFighting_ = false;
  isPreparing_ = false;
  SetTriggerOn(false);
  isFinished_ = true;
  SetRange(0);
  HideCountDown();
  GameCenter* root = GameCenter::Existing();
  // Coins in the definition are skipped here; the other goods go straight into the package.
  if (root)
    for (const auto& [goods, count] : model_->CompleteLoots)
      if (goods != GoodsType::Coin) root->GetPackageManager().AddGoods(goods, count);
  // Must come before RemoveEnemyArea, since it looks the area up by the same ID.
  ClearArea(ID);
  if (root) {
    root->GetCreatureManager().RemoveEnemyArea(ID);
    root->GetFogManager().ClearAllFog();
  }
  RechooseMusic();
  CameraHelper::ChangeFollowTarget(&GetObject());
  if (animator) animator->Play("Finish");
  // Stops what is left of the start sequence, whose camera callback could otherwise still fire
  // after a very short fight.
  seq_.Kill();
  engine::Handle<Tower> self(this);
  // Copied so that the dialog callback needs no access to the tower.
  const TowerInfoSo* model = model_;
  // Not bound to the tower: the dialog opens whatever becomes of it.
  seq_ = engine::Sequence()
             .AppendInterval(0.5f)
             .AppendCallback([self] {
               // The sequence is not bound to the tower, so the handle is checked before its
               // particle is touched.
               if (self && self->activeParticle) self->activeParticle->Play();
             })
             .AppendInterval(2.5f)
             .AppendCallback([] { CameraHelper::FogCloseUp(); })
             .AppendInterval(9)
             .AppendCallback([model] {
               // Reached 12 seconds after Finish: 0.5 to the particle, 2.5 more to the fog
               // close-up, then 9.
               if (auto* dialog = DialogManager::GetDialog<TowerVictoryDialog>())
                 dialog->Init(model, {}).Show();
             });
  // OnCreate asks for this mark to decide whether the tower starts out finished.
  if (root) root->GetTowerManager().SetTowerFinished(ID, true);
  Tracker::Send("tower", "defense", "clear");
  UpdateProgressBar(1);
  if (root) root->GetConstructionManager().TryChangeDisplayEnable("MountFence");
}

void Tower::SetRange(float range) {
  // The scale is a diameter, so a radius of 5 gives 10 along x and z, and a radius of 0 collapses
  // the ring.
  if (rangeObj) rangeObj->SetLocalScale(engine::Vec3(2 * range, 1, 2 * range));
}

void Tower::UpdateProgressBar(float progress) {
  if (progressBarAnimator) progressBarAnimator->Play(kProgressState, -1, progress);
}

void Tower::SetTriggerOn(bool on) {
  if (trigger_) trigger_->SetEnabled(on);
}

void Tower::PlayParticles(bool play) {
  for (const auto& effect : particles)
    if (effect) play ? effect->Play() : effect->Stop();
}

// Copies the facts one by one so that "progress" lands right after "id"; ordered_json keeps
// insertion order, and adding it afterwards would put it last.
nlohmann::ordered_json Tower::FightFacts(const PlayerPresenter& player) const {
  const nlohmann::ordered_json fight = PlayerHealth::FightFacts(player, ID);
  nlohmann::ordered_json facts;
  for (const auto& [key, value] : fight.items()) {
    facts[key] = value;
    if (key == "id") facts["progress"] = fmt::format("{}", CurrentProgress());
  }
  return facts;
}

void Tower::SendEvent(const char* label) {
  // Without a player there are no facts to gather, and the event is not sent.
  if (PlayerPresenter* player = CurrentPlayer())
    Tracker::Send("tower", "defense", label, std::nullopt, FightFacts(*player));
}
