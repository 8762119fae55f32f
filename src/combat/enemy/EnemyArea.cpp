/*
 * Tracks whether the player is inside an area's two regions, and keeps the list of enemies that
 * live there. UpdatePresence drives the flags, and signals are raised only when one changes. The
 * enemy list holds plain pointers and owns nothing, so an enemy has to be removed before it is
 * destroyed.
 */
#include "combat/enemy/EnemyArea.h"

#include <algorithm>

#include "combat/CreatureManager.h"
#include "combat/enemy/Enemy.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "shell/GameCenter.h"
#include "world/area/IContains.h"

// The camp flag reads id_, which is initialised first, since areaID has been moved from by then.
// "Camp_1" is a camp area; "OpenCamp_1_6" is not.
EnemyArea::EnemyArea(std::string areaID, std::shared_ptr<IContains> genArea,
                     std::shared_ptr<IContains> activityArea,
                     std::vector<GameConstant::TerrainLocationInfo> locationInfos)
    : id_(std::move(areaID)),
      genArea_(std::move(genArea)),
      activityArea_(std::move(activityArea)),
      enemyLocationInfos_(std::move(locationInfos)),
      isCampArea_(id_.starts_with("Camp")) {
  for (const auto& location : enemyLocationInfos_) SetBounds(location.Position, location.Position);
}

// Only ever grows the box. The first call takes its corners as they are: points at x 10 and 30
// give 10 to 30, not 0 to 30.
void EnemyArea::SetBounds(engine::Vec3 low, engine::Vec3 high) {
  boundsMin_ = hasBounds_ ? glm::min(boundsMin_, low) : low;
  boundsMax_ = hasBounds_ ? glm::max(boundsMax_, high) : high;
  hasBounds_ = true;
}

EnemyArea::~EnemyArea() = default;

void EnemyArea::SetPlayerInGenArea(bool inside) {
  if (inside == isPlayerInGenArea_) return;
  isPlayerInGenArea_ = inside;
  OnPlayerEnterGenArea.Raise(inside);
}

void EnemyArea::SetPlayerInActivityArea(bool inside) {
  if (inside == isPlayerInActivityArea_) return;
  // The flag is stored before the signal, so listeners that ask the area see the new value.
  isPlayerInActivityArea_ = inside;
  OnPlayerEnterActivityArea.Raise(inside);
  PlayerPresenter* player = CurrentPlayer();
  if (!player) return;
  if (inside) {
    player->EnterArea(id_);
  } else {
    player->ExitArea(id_);
  }
}

void EnemyArea::UpdatePresence(engine::Vec3 cameraRootPosition, engine::Vec3 playerPosition) {
  // Camera rig or player is enough here, but the activity region needs the player inside it and
  // this flag as well. A missing region contains nobody.
  const bool inGen =
      genArea_ && (genArea_->Contains(cameraRootPosition) || genArea_->Contains(playerPosition));
  SetPlayerInGenArea(inGen);
  SetPlayerInActivityArea(inGen && activityArea_ && activityArea_->Contains(playerPosition));
}

void EnemyArea::AddEnemy(Enemy* enemy) {
  enemies_.push_back(enemy);
}

void EnemyArea::RemoveEnemy(Enemy* enemy, bool die) {
  const auto it = std::find(enemies_.begin(), enemies_.end(), enemy);
  // An unlisted enemy is ignored, so removing one twice can't raise the all-dead event again.
  if (it == enemies_.end()) return;
  enemies_.erase(it);
  if (die && enemies_.empty()) OnEnemiesAllDead.Raise();
}

void EnemyArea::ClearEnemy() {
  GameCenter* root = GameCenter::Instance();
  while (!enemies_.empty()) {
    Enemy* last = enemies_.back();
    if (root) root->GetCreatureManager().ReturnEnemy(last, false);
    // A removed area is no longer the manager's to empty.
    if (!enemies_.empty() && enemies_.back() == last) enemies_.pop_back();
  }
}

void EnemyArea::SetAllEnemyTarget() {
  // Loops over a copy, so the list may change during the calls.
  for (Enemy* enemy : std::vector<Enemy*>(enemies_)) enemy->SetTarget();
}

void EnemyArea::ClearAllEnemyTarget() {
  for (Enemy* enemy : std::vector<Enemy*>(enemies_)) enemy->ClearTarget();
}

void EnemyArea::AllEnemyStartFindPlayer() {
  for (Enemy* enemy : std::vector<Enemy*>(enemies_)) enemy->StartFindPlayer();
}
