/*
 * Takes damage on an ObstacleModel owned by ObstacleManager, so the HP outlasts the pooled scene
 * object that shows it. Each hit runs through TakeDamage, and the one that brings HP to 0 goes on
 * to Break, which plays the effects, drops the coins and hands the object back to the manager.
 * Init must have set Model first; until then the obstacle counts as dead and ignores hits.
 */
#include "world/resource/Obstacle.h"
#include "combat/player/CurrentPlayer.h"

#include <algorithm>

#include "combat/CreatureManager.h"
#include "combat/DamageSource.h"
#include "combat/player/PlayerPresenter.h"
#include "data/GoodsType.h"
#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "foundation/sound/SEPlayer.h"
#include "shell/GameCenter.h"
#include "shell/data/Containers.h"
#include "shell/package/PackageManager.h"
#include "world/construction/ConstructionManager.h"
#include "world/loot/LootsManager.h"
#include "world/resource/ObstacleManager.h"
#include "world/resource/ObstacleModel.h"

BRISKTOR_COMPONENT(Obstacle);

namespace {

constexpr float kCoinChance = 0.6f;
// Caps the pickups shown, not the coins credited.
constexpr int kMaxPickups = 10;

ParticleContainer* Effects() {
  return Containers::IsNull() ? nullptr : Containers::Instance()->GetParticleContainer();
}

}  // namespace

bool Obstacle::IsAlive() const {
  return Model && Model->HP > 0;
}

void Obstacle::BeHit(float damage, const DamageSource&) {
  TakeDamage(damage);
}

void Obstacle::TakeDamage(float damage) {
  // Already broken: a late hit of the same swing does nothing.
  if (!Model || Model->HP <= 0) return;
  Model->HP = std::max(0.0f, Model->HP - damage);
  engine::Object& object = GetObject();
  if (ParticleContainer* effects = Effects())
    effects->PlayOneShotEffect(ParticleContainer::OneShotParticleType::BeHit, object.Position(),
                               object.LocalScale().x);
  flash_.Flash(*this, object);
  if (Model->HP > 0) return;
  // Comes last because the object may be back in its pool when this returns.
  Break();
}

void Obstacle::Break() {
  if (ParticleContainer* effects = Effects())
    effects->PlayOneShotEffect(particleType, GetObject().Position(), 1);
  if (SEPlayer* player = SEPlayer::Instance())
    player->PlayOneShot(SEPlayer::SoundEffectType::WoodFragmentation);
  // The coins start from the obstacle's position, so they are dropped before the manager takes the
  // object out of the scene.
  DropCoins();
  if (ObstacleManager* manager = ObstacleManager::Instance()) manager->Break(*this);
}

void Obstacle::DropCoins() {
  engine::Random& random = Ctx().GetRandom();
  if (random.Unit() >= kCoinChance) return;
  GameCenter* root = GameCenter::Instance();
  if (!root) return;
  const int playerLevel = root->GetConstructionManager().PlayerLevel();
  // The level factor uses integer division, so it grows by one every five levels: a draw of 2 at
  // level 12 gives (2 + 3) * (2 + 1) = 15 coins, shown as 10 pickups.
  const int count = (random.RangeInt(0, 5) + 3) * (playerLevel / 5 + 1);
  PlayerPresenter* player = CurrentPlayer();
  // The callback credits the full count and holds only that number, as the obstacle is pooled by
  // the time it runs. With no player the pickups have no target, but the coins are still credited.
  root->GetLootsManager().CreateLootAndCollect(GoodsType::Coin, GetObject().Position(), count, kMaxPickups,
                                               player ? &player->GetObject() : nullptr, [count] {
                                                 if (GameCenter* center = GameCenter::Instance())
                                                   center->GetPackageManager().AddGoods(GoodsType::Coin,
                                                                                        count);
                                               });
}
