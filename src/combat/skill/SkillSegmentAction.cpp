/*
 * Resolves area hits and launches projectiles for the skill segments. An area hit runs in one
 * call: Candidates gathers the possible targets from the managers, and HitInside strikes those
 * whose position the shape contains. A projectile only gets its layer and flight data here, and
 * its damage falls later, on contact. Nothing is kept between calls, so each hit sees the targets
 * as they are at that moment.
 */
#include "combat/skill/SkillSegmentAction.h"

#include "combat/CreatureManager.h"
#include "combat/DamageSource.h"
#include "combat/ITarget.h"
#include "combat/enemy/Enemy.h"
#include "combat/player/PlayerPresenter.h"
#include "combat/skill/Projectile.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "progression/goblin/CoinMonster.h"
#include "progression/goblin/CoinMonsterManager.h"
#include "progression/mimic/Mimic.h"
#include "progression/mimic/MimicManager.h"
#include "shell/GameCenter.h"
#include "world/area/IContains.h"
#include "world/resource/Obstacle.h"
#include "world/resource/ObstacleManager.h"
#include "world/resource/Resource.h"
#include "world/resource/ResourceManager.h"
#include "world/resource/TallTree.h"
#include "world/resource/TallTreeManager.h"

// The list holds raw pointers that do not follow an object's destruction, so use it at once and do
// not store it.
std::vector<ITarget*> SkillSegmentAction::Candidates(GameConstant::Camp targetCamp, bool hitResource) {
  std::vector<ITarget*> candidates;
  GameCenter* center = GameCenter::Instance();
  // Without a game center the list is empty even when resources are asked for.
  if (!center) return candidates;
  CreatureManager& creatures = center->GetCreatureManager();
  // A side other than Enemy or Ally adds no creature but can still collect resources below.
  if (targetCamp == GameConstant::Camp::Enemy) {
    for (Enemy* enemy : creatures.AllEnemies()) candidates.push_back(enemy);
    // Each manager is optional: one that is absent adds nothing. Obstacles are held by handle, so
    // those already destroyed are skipped.
    if (const ObstacleManager* obstacles = ObstacleManager::Instance())
      for (const engine::Handle<Obstacle>& obstacle : obstacles->ActiveObstacles())
        if (Obstacle* live = obstacle.Get()) candidates.push_back(live);
    if (const CoinMonsterManager* goblins = CoinMonsterManager::Instance())
      for (CoinMonster* goblin : goblins->ActiveCoinMonster()) candidates.push_back(goblin);
    if (const MimicManager* mimics = MimicManager::Instance())
      for (Mimic* mimic : mimics->Mimics()) candidates.push_back(mimic);
  } else if (targetCamp == GameConstant::Camp::Ally) {
    // The cast gives null when there is no player, and then nothing is added.
    if (auto* player = dynamic_cast<ITarget*>(creatures.Player())) candidates.push_back(player);
  }
  // Resources come after the creatures and do not depend on the side.
  if (!hitResource) return candidates;
  if (const ResourceManager* resources = ResourceManager::Instance())
    for (const GameConstant::ResourceType type :
         {GameConstant::ResourceType::Tree, GameConstant::ResourceType::Stone})
      for (const engine::Handle<Resource>& resource : resources->AllResources(type))
        if (Resource* live = resource.Get()) candidates.push_back(live);
  if (const TallTreeManager* tallTrees = TallTreeManager::Instance())
    for (const engine::Handle<TallTree>& tree : tallTrees->TallTrees())
      if (TallTree* live = tree.Get()) candidates.push_back(live);
  return candidates;
}

void SkillSegmentAction::HitInside(const IContains& area, const std::vector<ITarget*>& candidates,
                                   float damage, const DamageSource& source) {
  for (ITarget* candidate : candidates) {
    if (!candidate) continue;
    // Only the candidate's position counts, not its size: a large target that overlaps the edge
    // with its position outside is not hit.
    if (!area.Contains(candidate->Transform().Position())) continue;
    const DamageSource copy = source;
    candidate->BeHit(damage, copy);
  }
}

void SkillSegmentAction::AreaAction(const IContains& area, float damage, GameConstant::Camp targetCamp,
                                    const DamageSource& source, bool hitResource) {
  HitInside(area, Candidates(targetCamp, hitResource), damage, source);
}

void SkillSegmentAction::ProjectleAction(Projectile& projectile, engine::Vec3 startPos, engine::Vec3 dir,
                                         float range, float damage, GameConstant::Camp targetCamp,
                                         const DamageSource& source) {
  // The layer index comes from the projectile's own world, so the projectile must already be in a
  // scene.
  const engine::World& world = projectile.GetObject().GetWorld();
  // Ally selects the ally layer; any other side falls to the enemy layer.
  const int layer =
      world.LayerIndex(targetCamp == GameConstant::Camp::Ally ? GameConstant::Layer::ALLY_ENVIRONMENT
                                                              : GameConstant::Layer::ENEMY_ENVIRONMENT);
  projectile.Fire(startPos, dir, range, layer, damage, source);
}
