#include "bot/Bot.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "bot/BotSight.h"
#include "combat/player/PlayerPresenter.h"
#include "data/ConstructionItemModel.h"
#include "engine/scene/Object.h"
#include "progression/relic/RelicManager.h"
#include "shell/GameCenter.h"
#include "shell/data/ConstructionBuildingSoCenter.h"
#include "shell/data/SOCenter.h"
#include "shell/package/PackageManager.h"
#include "world/island/IslandLayout.h"
#include "world/resource/Resource.h"

namespace bot {

namespace {

// Trees and stones are looked for on this side of the island, as the guide does.
constexpr float kNearSide = 65;
constexpr float kAhead = 0.5f;

// The player holds less of the goods than the construction's next level wants beyond what it
// has been paid: a build is paid in parts at its board, an upgrade all at once in its dialog.
bool Short(const ConstructionItemModel& item, GoodsType goods, int required) {
  GameCenter* root = Root();
  int paid = 0;
  if (item.CurrentLevel() <= 0 && item.RestrictionModel && item.RestrictionModel->CostGoodTypeDict)
    if (const int* already = item.RestrictionModel->CostGoodTypeDict->Find(goods)) paid = *already;
  return root && root->GetPackageManager().CountForGoodsType(goods) + paid < required;
}

}  // namespace

// The first of wood and stone that the construction's next level needs beyond what it has been paid
// and the player holds.
std::optional<GoodsType> Bot::Missing(const std::string& constructionID) const {
  GameCenter* root = Root();
  const ConstructionItemModel* item =
      SOCenter::Instance().ConstructionBuildingSoCenter().ConstructionItemModelDict.Find(constructionID);
  if (!root || !item) return std::nullopt;
  const GoodsPrice* price = item->MetaModel.RequireGoodTypesDict.Find(std::max(item->CurrentLevel(), 0) + 1);
  if (!price) return std::nullopt;
  for (const auto& [goods, required] : *price)
    if ((goods == GoodsType::Wood || goods == GoodsType::Stone) && Short(*item, goods, required))
      return goods;
  return std::nullopt;
}

// The nearest dig not dug yet whose debris the construction's next level lacks.
std::optional<engine::Vec3> Bot::RelicFor(const std::string& constructionID) const {
  GameCenter* root = Root();
  const ConstructionItemModel* item =
      SOCenter::Instance().ConstructionBuildingSoCenter().ConstructionItemModelDict.Find(constructionID);
  const RelicManager* relics = RelicManager::Instance();
  if (!root || !item || !relics) return std::nullopt;
  const GoodsPrice* price = item->MetaModel.RequireGoodTypesDict.Find(std::max(item->CurrentLevel(), 0) + 1);
  if (!price) return std::nullopt;
  // A dig's record is kept by its instance, the site's name before the '@'.
  std::set<std::string, std::less<>> dug;
  for (const auto& [id, record] : relics->SaveModelDict())
    if (record.isOpened) dug.insert(id.substr(0, id.find('@')));
  std::optional<engine::Vec3> best;
  for (const auto& [goods, required] : *price) {
    if (!Short(*item, goods, required)) continue;
    for (const IslandSite& site : IslandLayout::Instance().Sites()) {
      if (!site.name.starts_with("Relic_") || dug.contains(site.name)) continue;
      const auto family =
          RelicManager::FamilyOf(SOCenter::Instance().RelicSOCenter().GetRelicGoodType(site.name));
      if (family && family->goods == goods &&
          (!best || Distance(site.position, PlayerAt()) < Distance(*best, PlayerAt())))
        best = site.position;
    }
  }
  return best;
}

// Onto the dig, which starts it; standing on it already, off and on again.
bool Bot::Dig(engine::Vec3 relic) {
  if (Dismount()) return true;
  if (WalkTo(relic, kArrived)) return true;
  const PlayerPresenter* player = Player();
  if (player && player->IsStoodUp()) {
    hands_.stick(1, 0, kSidestep);
    return true;
  }
  Pass(kLook);
  return true;
}

// Up to the tree or stone the guide picks, and stand by it while the axe works.
bool Bot::Harvest(std::optional<GoodsType> goods) {
  const Quest* quest = Current();
  PlayerPresenter* player = Player();
  if (!quest || !player) return false;
  if (Dismount()) return true;
  auto [target, portal] = quest->LeadPosition();
  if (goods) {
    // No guide for this: the nearest node the axe can take, as the guide would pick it.
    const Resource* node = player->ClosestResource(
        *goods == GoodsType::Stone ? GameConstant::ResourceType::Stone : GameConstant::ResourceType::Tree,
        kNearSide);
    target.reset();
    portal.reset();
    if (node) target = std::pair{node->GetObject().Position(), 0.f};
  }
  if (portal) return WalkTo(portal->first, kArrived);
  if (!target) return false;
  const float reach = player->AttackRange() * kReachShare;
  if (WalkTo(target->first, reach)) return true;
  // The axe works ahead only: turn to a node behind.
  const engine::Vec3 from = PlayerAt();
  const engine::Vec3 forward = player->Forward();
  const engine::Vec2 to(target->first.x - from.x, target->first.z - from.z);
  if (glm::dot(engine::SafeNormalize(engine::Vec2(forward.x, forward.z)), engine::SafeNormalize(to)) <
      kAhead) {
    hands_.stick(to.x, to.y, kTurn);
    return true;
  }
  Pass(kLook);
  return true;
}

}  // namespace bot
