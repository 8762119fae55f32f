#include "bot/Bot.h"

#include <cmath>
#include <limits>

#include "bot/BotSight.h"
#include "combat/CreatureManager.h"
#include "combat/enemy/Enemy.h"
#include "combat/player/PlayerCombat.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/scene/Object.h"
#include "progression/tower/Tower.h"
#include "shell/GameCenter.h"
#include "world/island/IslandEnemyLocations.h"
#include "world/island/IslandLayout.h"

namespace bot {

namespace {

// How far from the player or a camp the bot looks for enemies to fight.
constexpr float kEnemySearch = 30;
// A tower's defence is held this far inside its ring, standing by its door when nothing comes.
constexpr float kRingShare = 0.7f;
constexpr float kTowerDoor = 3;
constexpr float kTowerStand = 1.5f;
// Seconds with nothing to fight at a camp before going out and in again, and how far out.
constexpr double kIdleAtCamp = 15;
constexpr float kOutsideCamp = 14;

}  // namespace

// Stays well inside the ring, meets what comes from the caves inside it, and goes back to the door
// when none is near; the countdown before the defence is waited out on the spot.
bool Bot::HoldRing(const Tower& tower) {
  PlayerPresenter* player = Player();
  GameCenter* root = Root();
  if (!player || !root) return false;
  if (Dismount()) return true;
  if (tower.IsPreparing()) {
    Pass(kLook);
    return true;
  }
  const engine::Vec3 centre = tower.GetObject().Position();
  const float inside = tower.CurrentDistance() * kRingShare;
  const engine::Vec3 from = player->GetObject().Position();
  const Enemy* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const Enemy* enemy : root->GetCreatureManager().AllEnemies()) {
    if (!enemy || !enemy->IsAlive() || Distance(enemy->GetObject().Position(), centre) > inside) continue;
    if (const float distance = Distance(enemy->GetObject().Position(), from); distance < best) {
      best = distance;
      nearest = enemy;
    }
  }
  const float reach = player->AttackRange() * kReachShare;
  if (nearest && best >= reach) return WalkTo(nearest->GetObject().Position(), reach);
  if (!nearest && WalkTo(centre + engine::Vec3(0, 0, -kTowerDoor), kTowerStand)) return true;
  Pass(kLook);
  return true;
}

// A camp whose next level waits for the player to come in, as after a level won or a refresh sat
// out: with nothing to fight at the gate or in the yard for a while, into the yard's middle, or
// from inside out past the gate and back.
bool Bot::ReenterCamp(const std::string& camp, bool atGate) {
  const IslandSite* site = IslandLayout::Instance().FindSite(camp);
  const std::optional<engine::Vec3> gate = Quest::JudgeCampJudgeGuidePosition(camp);
  if (!site || !gate) return false;
  if (!campWay_) {
    if (!atGate) return false;
    idleAtCamp_ += kLook;
    if (idleAtCamp_ < kIdleAtCamp) return false;
    const engine::Vec3 middle = IslandEnemyLocations::CampYardCenter(*site, IslandLayout::Instance());
    const float yaw = glm::radians(site->yaw);
    const bool inside = Distance(middle, PlayerAt()) < IslandEnemyLocations::kCampYardRadius;
    campWay_ = inside ? *gate + engine::Vec3(std::sin(yaw), 0, std::cos(yaw)) * kOutsideCamp : middle;
  }
  if (WalkTo(*campWay_, kArrived)) return true;
  campWay_.reset();
  idleAtCamp_ = 0;
  return false;
}

// With enemies about (those of the camp the quest is for, or any near the player that comes for
// him), close in on the nearest live one until it is within reach, and stand there while the
// weapon works.
bool Bot::Fight(const std::string& area) {
  PlayerPresenter* player = Player();
  GameCenter* root = Root();
  if (!player || !root) return false;
  const engine::Vec3 from = player->GetObject().Position();
  const Enemy* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const Enemy* enemy : root->GetCreatureManager().AllEnemies()) {
    if (!enemy || !enemy->IsAlive()) continue;
    const float distance = Distance(enemy->GetObject().Position(), from);
    const bool ours = !area.empty() && enemy->AreaID() == area;
    // On the way to the quest's own fight only what comes for the player is fought; a closed
    // camp's guards are met inside its walls, by the quest for that camp only.
    const bool after = enemy->Target() == &player->GetObject();
    if (!ours && (!after || distance > kEnemySearch || enemy->AreaID().starts_with("Camp_"))) continue;
    if (distance < best) {
      best = distance;
      nearest = enemy;
    }
  }
  if (!nearest) return false;
  if (Dismount()) return true;
  if (best < player->AttackRange() * kReachShare) {
    // The gauge filled by the blows goes off as the finger leaves the stick: a nudge at the enemy.
    if (player->Energy() > PlayerCombat::kMasterStrokeThreshold) {
      const engine::Vec3 to = nearest->GetObject().Position() - from;
      hands_.stick(to.x, to.z, kTurn);
    }
    Pass(kLook);
    return true;
  }
  return WalkTo(nearest->GetObject().Position(), player->AttackRange() * kReachShare);
}

}  // namespace bot
