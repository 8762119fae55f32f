/*
 * Runs one island arena from the events of its EnemyArea, which is looked up by `id` for each use
 * rather than kept. OnStart ties the arena to its model and subscribes to the area. From then on
 * the generation area creates and clears the enemies, and the activity area sets them on the
 * player or calls them off. The last death marks the save as finished and removes the area, so the
 * next start finds the arena already beaten.
 */
#include "progression/arena/ArenaPresenter.h"
#include "combat/player/CurrentPlayer.h"

#include <nlohmann/json.hpp>

#include "combat/CreatureManager.h"
#include "combat/enemy/Enemy.h"
#include "combat/enemy/EnemyArea.h"
#include "combat/player/PlayerHealth.h"
#include "data/ArenaInfoSo.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "foundation/sound/SEPlayer.h"
#include "progression/arena/ArenaManager.h"
#include "services/analytics/Tracker.h"
#include "shell/GameCenter.h"
#include "world/island/IslandLayout.h"
#include "world/loot/LootsManager.h"

BRISKTOR_COMPONENT(ArenaPresenter);

void ArenaPresenter::OnCreate() {
  if (const IslandSite* site = IslandLayout::Instance().FindSite(id))
    GetObject().SetPositionAndRotation(site->position, engine::Euler(0, site->yaw, 0));
}

void ArenaPresenter::OnStart() {
  GameCenter* root = GameCenter::Existing();
  if (!root) return;
  ArenaManager& arenas = root->GetArenaManager();
  if (!arenas.AddArena(*this)) {
    engine::LogError("a second arena {}", id);
    return;
  }
  // A null `model_` marks an arena that never came up. CreateEnemies, ForceCreateEnemies and
  // OnEnemiesAllDeadFinished all return early on it, which is why the failure branch below resets
  // it.
  model_ = arenas.GetModel(id);
  EnemyArea* area = root->GetCreatureManager().GetEnemyArea(id);
  if (!model_ || !area) {
    engine::LogError("arena {} has no {}", id, model_ ? "enemy area" : "definition");
    model_ = nullptr;
    return;
  }
  // A copy of the spots, so GetFirstEnemyPos can still give a position after the area has been
  // removed.
  enemyLocationInfos = area->enemyLocationInfos();
  if (model_->ArenaSaveModel.IsFinished) {
    // Beaten in an earlier run: the arena stands empty.
    root->GetCreatureManager().RemoveEnemyArea(id);
    return;
  }
  areaSubscriptions_.push_back(
      area->OnPlayerEnterActivityArea.Subscribe([this](bool enter) { OnPlayerEnterActivityArea(enter); }));
  areaSubscriptions_.push_back(
      area->OnPlayerEnterGenArea.Subscribe([this](bool enter) { OnPlayerEnterGenArea(enter); }));
  areaSubscriptions_.push_back(area->OnEnemiesAllDead.Subscribe([this] { OnEnemiesAllDead(); }));
  // Covers a player who already stands in the generation area when the subscription is made.
  if (area->IsPlayerInGenArea()) OnPlayerEnterGenArea(true);
}

// Falls back in three steps: a standing enemy, then the first spot, then the arena's own position
// when it has no spots.
engine::Vec3 ArenaPresenter::GetFirstEnemyPos() const {
  GameCenter* root = GameCenter::Existing();
  const EnemyArea* area = root ? root->GetCreatureManager().GetEnemyArea(id) : nullptr;
  if (area && !area->Enemies().empty()) return area->Enemies().front()->GetObject().Position();
  return enemyLocationInfos.empty() ? GetObject().Position() : enemyLocationInfos.front().Position;
}

void ArenaPresenter::ForceCreateEnemies() {
  GameCenter* root = GameCenter::Existing();
  const EnemyArea* area = root && model_ ? root->GetCreatureManager().GetEnemyArea(id) : nullptr;
  if (area && area->Enemies().empty() && area->IsPlayerInGenArea()) CreateEnemies();
}

void ArenaPresenter::OnPlayerEnterGenArea(bool enter) {
  if (enter) {
    CreateEnemies();
  } else {
    ClearEnemies();
  }
}

void ArenaPresenter::CreateEnemies() {
  GameCenter* root = GameCenter::Existing();
  if (!root || !model_) return;
  // Clearing first keeps a repeated call from doubling the enemies.
  ClearEnemies();
  // The key is an index into `enemyLocationInfos`. With 3 spots, keys 0 to 2 are placed, while key
  // 3 is logged and skipped without stopping the rest.
  for (const auto& [index, enemy] : model_->ArenaInfoSO->SingleEnemyConfigs) {
    if (index < 0 || index >= static_cast<int>(enemyLocationInfos.size())) {
      engine::LogError("arena {} has no enemy spot {}", id, index);
      continue;
    }
    root->GetCreatureManager().GetEnemy(enemy, GameConstant::CreatureBelonging::Arena,
                                        enemyLocationInfos[static_cast<size_t>(index)], id);
  }
}

void ArenaPresenter::ClearEnemies() {
  GameCenter* root = GameCenter::Existing();
  if (EnemyArea* area = root ? root->GetCreatureManager().GetEnemyArea(id) : nullptr) area->ClearEnemy();
}

void ArenaPresenter::OnPlayerEnterActivityArea(bool enter) {
  GameCenter* root = GameCenter::Existing();
  EnemyArea* area = root ? root->GetCreatureManager().GetEnemyArea(id) : nullptr;
  if (!area) return;
  if (enter) {
    area->AllEnemyStartFindPlayer();
    SendFight("enter");
    return;
  }
  // Leaving counts as an escape only while enemies remain; walking out of an empty arena sends
  // nothing.
  if (!area->Enemies().empty()) SendFight("escape");
  area->ClearAllEnemyTarget();
}

void ArenaPresenter::OnEnemiesAllDead() {
  OnEnemiesAllDeadFinished();
  SendFight("clear");
}

void ArenaPresenter::OnEnemiesAllDeadFinished() {
  GameCenter* root = GameCenter::Existing();
  if (!root || !model_) return;
  if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShot(SEPlayer::SoundEffectType::BattleSucceed);
  root->GetLootsManager().ClearLootsForArea(id);
  // OnStart reads this flag and, when it is set, removes the area instead of subscribing.
  model_->ArenaSaveModel.IsFinished = true;
  ClearEnemies();
  areaSubscriptions_.clear();
  root->GetCreatureManager().RemoveEnemyArea(id);
}

void ArenaPresenter::SendFight(const char* label) const {
  const PlayerPresenter* player = CurrentPlayer();
  if (player) Tracker::Send("boss", "fight", label, std::nullopt, PlayerHealth::FightFacts(*player, id));
}
