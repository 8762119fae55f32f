/*
 * Works out where a quest points the player and which helper quests it needs first. LeadPosition
 * asks Target for a spot by quest type, then PortalTowards for a portal if that spot is in another
 * area. TryAddStack compares a build or upgrade price with what the player holds and makes helper
 * quests for missing wood and stone; their generated types come back through Target like other
 * quests. Lookups that fail give an empty guide point, so a missing root, player or building means
 * no arrow.
 */
#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "data/ConstructionItemModel.h"
#include "data/ResourceMetaModel.h"
#include "economy/camp/OpenCampManager.h"
#include "economy/career/CareerHomePresenter.h"
#include "economy/factory/FactoryPresenter.h"
#include "economy/warehouse/WareHousePresenter.h"
#include "engine/scene/Object.h"
#include "foundation/device/BaseUtilities.h"
#include "foundation/utility/ParseWhole.h"
#include "progression/arena/ArenaManager.h"
#include "progression/quest/QuestsManager.h"
#include "progression/tower/TowerManager.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/data/ConstructionBuildingSoCenter.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"
#include "shell/hud/TriggerPresenter.h"
#include "shell/package/PackageManager.h"
#include "world/construction/Construction.h"
#include "world/construction/ConstructionManager.h"
#include "world/resource/Resource.h"
#include "world/terrain/GroundCellManager.h"

// Sub-quests that lead to missing wood and stone, and where each kind of quest leads the arrow.

using Item = QuestsManager::QuestItemModel;
using GuidePoint = Item::GuidePoint;

namespace {

// Guidance looks for trees and stones only on this side of the island.
constexpr float kResourceSearchMaxZ = 65;
// These heights become the second value of the guide pair, beside the resource's position.
constexpr float kTreeMarkerHeight = 3;
constexpr float kStoneMarkerHeight = 1.5f;

Construction* Presenter(const std::string& id) {
  GameCenter* root = GameCenter::Existing();
  return root ? root->GetConstructionManager().GetConstructionPresenter(id) : nullptr;
}

ConstructionBuildingSoCenter& ConstructionData() {
  return SOCenter::Writable().ConstructionBuildingSoCenter();
}

// Checks a number from quest data against the declared enumerators instead of casting it blindly.
// Unarmed and unlisted numbers give none.
std::optional<GameConstant::WeaponType> WeaponOf(int number) {
  std::optional<GameConstant::WeaponType> found;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<GameConstant::WeaponType>>([&](auto d) {
    if (static_cast<int>(d.value) == number && d.value != GameConstant::WeaponType::Unarmed) found = d.value;
  });
  return found;
}

// The enumerator's own spelling is the key into WeaponBuildDict, so renaming a weapon type without
// changing the data breaks the price lookup in TryAddStack.
std::string WeaponName(GameConstant::WeaponType type) {
  std::string name;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<GameConstant::WeaponType>>([&](auto d) {
    if (d.value == type) name = d.name;
  });
  return name;
}

// The career house that sells and upgrades a weapon.
std::string CareerHouseOf(GameConstant::WeaponType type) {
  return ConstructionManager::ConsID(GameConstant::JudgeCareerWith(type));
}

// Null in, no point out: this lets callers pass on a lookup result without testing it themselves.
GuidePoint At(const engine::Object* object, float height = 0) {
  if (!object) return std::nullopt;
  return std::pair{object->Position(), height};
}

// The same for a position that may be absent. Callers holding a plain position wrap it in
// std::optional to choose this overload.
GuidePoint At(std::optional<engine::Vec3> point, float height = 0) {
  if (!point) return std::nullopt;
  return std::pair{*point, height};
}

GuidePoint InfoTriggerOf(const std::string& id) {
  const Construction* construction = Presenter(id);
  return construction ? At(construction->InfoTriggerTransform()) : std::nullopt;
}

GuidePoint BuildTriggerOf(const std::string& id) {
  const Construction* construction = Presenter(id);
  const TriggerPresenter* trigger = construction ? construction->GetBuildTriggerPresenter() : nullptr;
  return trigger ? At(&trigger->GetObject()) : std::nullopt;
}

// A factory's pickup (gain) or put point; none when the construction is no factory.
GuidePoint FactoryPoint(const std::string& id, bool gain) {
  const auto* factory = dynamic_cast<const FactoryPresenter*>(Presenter(id));
  if (!factory) return std::nullopt;
  const TriggerPresenter* trigger =
      gain ? factory->GetGainGoodsTriggerPresenter() : factory->GetPutGoodsTriggerPresenter();
  return trigger ? At(&trigger->GetObject()) : std::nullopt;
}

// The nearest tree or stone the axe can take, on the near side of the island: the player's own pick.
GuidePoint ClosestResource(GameConstant::ResourceType type) {
  PlayerPresenter* player = CurrentPlayer();
  const Resource* best = player ? player->ClosestResource(type, kResourceSearchMaxZ) : nullptr;
  if (!best) return std::nullopt;
  return std::pair{best->GetObject().Position(),
                   type == GameConstant::ResourceType::Tree ? kTreeMarkerHeight : kStoneMarkerHeight};
}

// Goods other than raw wood and stone have no spot in the world to lead to and give none.
GuidePoint ResourceOf(GoodsType goods) {
  if (goods == GoodsType::Wood) return ClosestResource(GameConstant::ResourceType::Tree);
  if (goods == GoodsType::Stone) return ClosestResource(GameConstant::ResourceType::Stone);
  return std::nullopt;
}

// The member pointer lets one helper serve camps, open camps and arenas. Without a player the
// answer is false, so guidance is not held back.
bool FightingIn(bool (PlayerPresenter::*test)(const std::string&) const, const std::string& id) {
  const PlayerPresenter* player = CurrentPlayer();
  return player && (player->*test)(id);
}

// The weapon-star quest's target: the house of the first career that can still gain a star.
GuidePoint WeaponStarTarget(const Item& quest) {
  // The quest parameter is the star level to reach; text that is not a whole number gives no
  // target.
  const std::optional<int> star = ParseWhole<int>(quest.MetaModel->QuestParam);
  GameCenter* root = GameCenter::Existing();
  if (!star || !root) return std::nullopt;
  int total = 0;
  std::optional<GameConstant::CareerType> candidate;
  std::optional<GameConstant::CareerType> fallback;
  // With star 3, a career with weapons at 3 and 1 counts one and becomes the fallback; a later
  // career with a weapon at 2 becomes the candidate and wins, being one step short. The total is
  // 1, so a quest that asks for 2 leads to the second career's house.
  for (const GameConstant::CareerType career : GameConstant::AllHumanCareerTypes) {
    const std::vector<const WeaponLevelModel*> weapons =
        root->GetConstructionManager().AvailableWeaponLevelModels(career);
    int count = 0;
    for (const WeaponLevelModel* weapon : weapons) {
      if (!weapon) continue;
      if (weapon->Level >= *star) ++count;
      // The test for Level >= 0 matters when the star is 0: a weapon at -1 would otherwise match
      // star - 1.
      if (!candidate && weapon->Level >= 0 && weapon->Level == *star - 1) candidate = career;
    }
    total += count;
    // The fallback is the first career with fewer weapons at the star than it has entries. A null
    // entry is not counted but still adds to the size.
    if (!fallback && count < static_cast<int>(weapons.size())) fallback = career;
  }
  // Enough weapons have the star already, so there is nowhere left to go.
  if (total >= quest.QuestFinishParam()) return std::nullopt;
  const std::optional<GameConstant::CareerType> career = candidate ? candidate : fallback;
  if (!career) return std::nullopt;
  return InfoTriggerOf(ConstructionManager::ConsID(*career));
}

// Returns the spot for the quest's type, or none when the parameter does not fit, the building is
// not there, or the player is already in the fight the quest is about. The parameter's meaning
// depends on the type: a number for goods, weapons and careers, an id or position key elsewhere.
GuidePoint Target(const Item& quest) {
  const QuestMetaModel& row = *quest.MetaModel;
  const std::string& param = row.QuestParam;
  // Parsed once for the cases that need a number; it stays empty for ids, which use param
  // directly.
  const std::optional<int> number = ParseWhole<int>(param);
  switch (row.QuestType) {
    case QuestType::PickUpWood:
      return At(std::optional(QuestsManager::Consts::PickUpWoodPosition));
    case QuestType::GetResource: {
      if (!number) return std::nullopt;
      // Planks and rock are fetched from a factory's pickup point, while wood and stone lead to
      // the nearest tree or stone.
      const auto goods = static_cast<GoodsType>(*number);
      if (goods == GoodsType::Plank) return FactoryPoint("WoodFactory", true);
      if (goods == GoodsType::Rock) return FactoryPoint("StoneFactory", true);
      return ResourceOf(goods);
    }
    case QuestType::PutInResource:
      if (param != "WoodFactory" && param != "StoneFactory") return std::nullopt;
      return FactoryPoint(param, false);
    case QuestType::ChangeCareer: {
      // The range is checked before the cast, so only careers 1 to 3 can name a house.
      if (!number || *number < 1 || *number > 3) return std::nullopt;
      const auto* house = dynamic_cast<const CareerHomePresenter*>(
          Presenter(ConstructionManager::ConsID(static_cast<GameConstant::CareerType>(*number))));
      return house ? At(std::optional(house->HatPos())) : std::nullopt;
    }
    case QuestType::InviteVillager: {
      const auto* warehouse = dynamic_cast<const WareHousePresenter*>(Presenter(param));
      const engine::Object* wait = warehouse ? warehouse->NpcWaitInvitePos() : nullptr;
      if (!wait) return std::nullopt;
      // The arrow stands at a fixed offset from the waiting spot, not on it.
      return At(std::optional(wait->Position() + QuestsManager::Consts::GuideInviteVillagerDeltaPosition));
    }
    case QuestType::TryBuildConstruction:
    // The approach quest shares this case with the real build quests, so its parameter has to be a
    // construction id.
    case QuestType::BuildConstruction:
    case QuestType::FakeCloseToConsBuildTrigger:
      return BuildTriggerOf(param);
    case QuestType::TryUpgradeConstruction:
    case QuestType::UpgradeConstruction:
    case QuestType::FakeCloseToConsInfoTrigger:
      return InfoTriggerOf(param);
    case QuestType::TryUpgradeWeapon:
    case QuestType::UpgradeWeapon: {
      // The parameter is a weapon number, and the arrow goes to the house of the career that uses
      // that weapon.
      const std::optional<GameConstant::WeaponType> weapon = number ? WeaponOf(*number) : std::nullopt;
      return weapon ? InfoTriggerOf(CareerHouseOf(*weapon)) : std::nullopt;
    }
    case QuestType::UpgradeLevelWeaponTotalCount:
      return WeaponStarTarget(quest);
    case QuestType::ExploreOpenCamp:
      // Once the fight has begun the arrow goes away; it returns if the player leaves before the
      // quest is done.
      if (FightingIn(&PlayerPresenter::IsInOpenCampFighting, param)) return std::nullopt;
      return At(Item::JudgeCampJudgeGuidePosition(param));
    case QuestType::ExploreCamp: {
      // Only the text before the first comma is the camp id: "camp,3" gives "camp". Without a
      // comma, find returns npos and substr keeps the whole text.
      const std::string camp = param.substr(0, param.find(','));
      if (FightingIn(&PlayerPresenter::IsInCampFighting, camp)) return std::nullopt;
      return At(Item::JudgeCampJudgeGuidePosition(camp));
    }
    case QuestType::ClearOpenCamp: {
      if (FightingIn(&PlayerPresenter::IsInOpenCampFighting, param)) return std::nullopt;
      const std::optional<engine::Vec3> point = Item::JudgeCampJudgeGuidePosition(param);
      const PlayerPresenter* player = CurrentPlayer();
      if (!point || !player) return std::nullopt;
      const engine::Vec3 from = player->GetObject().Position();
      const float dx = from.x - point->x;
      const float dz = from.z - point->z;
      // Height is left out and no root is taken, so the constant counts in squared units. At or
      // within that distance the arrow is dropped.
      return dx * dx + dz * dz > QuestsManager::Consts::EXPLORE_OPEN_CAMP_JUDGE_DISTANCE_SQRT ? At(point)
                                                                                              : std::nullopt;
    }
    case QuestType::ClearCamp: {
      const std::string camp = param.substr(0, param.find(','));
      if (FightingIn(&PlayerPresenter::IsInCampFighting, camp)) return std::nullopt;
      return At(Item::JudgeCampJudgeGuidePosition(camp));
    }
    case QuestType::OpenTreasure: {
      GameCenter* root = GameCenter::Existing();
      return root ? At(std::optional(root->GetOpenCampManager().GetBoxPos(param))) : std::nullopt;
    }
    case QuestType::ExploreTowerCamp:
    case QuestType::ClearTowerCamp: {
      GameCenter* root = GameCenter::Existing();
      const PlayerPresenter* player = CurrentPlayer();
      if (!root) return std::nullopt;
      const TowerManager& towers = root->GetTowerManager();
      // Both conditions are needed: a tower fight under way hides the arrow only while the player
      // is in combat.
      if (player && player->IsCombatStatus() && towers.IsInTowerFighting()) return std::nullopt;
      // The arrow stands 3 units toward negative z from the tower's position.
      return At(std::optional(towers.GetTowerPos(param) + engine::Vec3(0, 0, -3)));
    }
    case QuestType::ExplorePlacePosition:
      return At(Item::JudgePosition(param));
    case QuestType::ExploreSpecificPosition: {
      const std::optional<engine::Vec3> point = Item::JudgePosition(param);
      // This one quest has its arrow moved 5 units along x; the others use the position as it is.
      if (row.QuestID == QuestsManager::QuestItemModel::SpecialQuestIDKey::EARLY_ACCESS_GUIDE_BRIDGE)
        return point ? At(*point + engine::Vec3(5, 0, 0)) : std::nullopt;
      return At(point);
    }
    case QuestType::UserArbitraryMove:
      // The parameter is not read here: the arrow leads to one fixed position.
      return At(Item::JudgePosition(QuestsManager::Keys::SPECIFIC_POSITION_1_KEY));
    case QuestType::GetResourceForTryBuildConstruction:
    case QuestType::GetResourceForTryUpgradeConstruction:
    case QuestType::GetResourceForTryUpgradeWeapon:
      // The generated gather quests keep their parent's parameter, so the goods to look for come
      // from FakeNeedGoodsType.
      return ResourceOf(quest.FakeNeedGoodsType);
    case QuestType::ExploreBoss:
    case QuestType::ClearBoss: {
      GameCenter* root = GameCenter::Existing();
      if (!root || FightingIn(&PlayerPresenter::IsInArenaFighting, param)) return std::nullopt;
      return At(std::optional(root->GetArenaManager().GetArenaPos(param)));
    }
    default:
      return std::nullopt;
  }
}

// A warp portal to take first, when the target lies in the other part of the island.
GuidePoint PortalTowards(engine::Vec3 target) {
  GameCenter* root = GameCenter::Existing();
  PlayerPresenter* player = CurrentPlayer();
  if (!root || !player) return std::nullopt;
  ConstructionManager& constructions = root->GetConstructionManager();
  // Portals count only once the first one has been built; the portal of the player's own area is
  // checked separately below.
  if (constructions.ConsLevel(ConstructionManager::Keys::WARP_PORTAL_0) <= 0) return std::nullopt;
  const GroundCellManager& ground = root->GetGroundCellManager();
  const int playerArea = ground.PosToArea(player->GetObject().Position());
  // Within one area the player can walk, so no portal is offered.
  if (playerArea == ground.PosToArea(target)) return std::nullopt;
  // The id is built from the area where the player stands, not the target's: in area 1 it is
  // "WarpPortal_1".
  const std::string portal = "WarpPortal_" + std::to_string(playerArea);
  if (constructions.ConsLevel(portal) <= 0) return std::nullopt;
  const Construction* presenter = constructions.GetConstructionPresenter(portal);
  return presenter ? At(&presenter->GetObject()) : std::nullopt;
}

// Wood and stone are the only goods the guide leads to.
bool Gatherable(GoodsType goods) {
  return goods == GoodsType::Wood || goods == GoodsType::Stone;
}

// Fills the fields that the helper quests share. The group and the statue level come from the
// parent, so the helper is placed with it, and the coin reward is zero. The callers set icon,
// text, parameter and finish count.
QuestMetaModel GeneratedRow(const std::string& id, QuestType type, const QuestMetaModel& parent) {
  QuestMetaModel row;
  row.QuestID = id;
  row.QuestType = type;
  row.UITipIslandType = QuestMetaModel::TipIslandType::Display;
  row.LeadGuideType = QuestMetaModel::GuideType::Arrow;
  row.QuestGroupStr = parent.QuestGroupStr;
  row.CompareStatueLevel = parent.CompareStatueLevel;
  row.RewardCoin = 0;
  return row;
}

// Makes the quest that first sends the player to the building. A build quest leads to its build
// trigger; construction and weapon upgrades lead to the info trigger, where constructionID is the
// career house for a weapon.
QuestsManager::QuestItemPtr FakeCloseQuest(const std::string& constructionID, const Item& parent,
                                           const QuestsManager::QuestItemPtr& parentPtr) {
  const QuestType type = parent.MetaModel->QuestType == QuestType::TryBuildConstruction
                             ? QuestType::FakeCloseToConsBuildTrigger
                             : QuestType::FakeCloseToConsInfoTrigger;
  QuestMetaModel row = GeneratedRow(BaseUtilities::UUID(), type, *parent.MetaModel);
  row.IconStr = parent.MetaModel->IconStr;
  row.DescKey = parent.MetaModel->DescKey;
  row.QuestParam = constructionID;
  row.EntryQuestFinishParam = 1;
  // The item carries the shared fixed id, while its row has a fresh one, so the two differ here,
  // unlike in the other helpers.
  auto quest = std::make_shared<Item>(QuestsManager::Keys::FAKE_CLOSE_TO_CONS_TRIGGER_QUEST_ID, row, false);
  quest->CopyQuestItemModel = parentPtr;
  return quest;
}

QuestsManager::QuestItemPtr HoldGoodsQuest(GoodsType goods, const Item& parent,
                                           const QuestsManager::QuestItemPtr& parentPtr) {
  QuestType type = QuestType::TryBuildConstruction;
  // TryAddStack gets this far only with these three types, so the starting value of type is never
  // the result there.
  switch (parent.MetaModel->QuestType) {
    case QuestType::TryBuildConstruction:
      type = QuestType::GetResourceForTryBuildConstruction;
      break;
    case QuestType::TryUpgradeConstruction:
      type = QuestType::GetResourceForTryUpgradeConstruction;
      break;
    case QuestType::TryUpgradeWeapon:
      type = QuestType::GetResourceForTryUpgradeWeapon;
      break;
    default:
      break;
  }
  const std::string id = BaseUtilities::UUID();
  QuestMetaModel row = GeneratedRow(id, type, *parent.MetaModel);
  const bool wood = goods == GoodsType::Wood;
  row.IconStr = wood ? "Wood" : "Stone";
  row.DescKey = wood ? "collect_wood_key" : "collect_stone_key";
  // Parameter and finish count stay the parent's, so the gather quest still names the same
  // building or weapon and level.
  row.QuestParam = parent.MetaModel->QuestParam;
  row.EntryQuestFinishParam = parent.MetaModel->EntryQuestFinishParam;
  auto quest = std::make_shared<Item>(id, row, false);
  quest->FakeNeedGoodsType = goods;
  // The link keeps the parent quest reachable from its helper.
  quest->CopyQuestItemModel = parentPtr;
  return quest;
}

QuestsManager::QuestItemPtr WorkerQuest(const Item& parent, const QuestsManager::QuestItemPtr& parentPtr) {
  const std::string id = BaseUtilities::UUID();
  QuestMetaModel row = GeneratedRow(id, QuestType::ChangeCareer, *parent.MetaModel);
  row.IconStr = "WorkerHat_1";
  row.DescKey = "put_on_worker_hat_key";
  // Written as a number because Target parses the parameter of a ChangeCareer quest back into a
  // career.
  row.QuestParam = std::to_string(static_cast<int>(GameConstant::CareerType::Worker));
  row.EntryQuestFinishParam = 1;
  auto quest = std::make_shared<Item>(id, row, false);
  quest->CopyQuestItemModel = parentPtr;
  return quest;
}

// A missing player or model counts as not being a worker, so TryAddStack then adds the hat quest.
bool PlayerIsWorker() {
  const PlayerPresenter* player = CurrentPlayer();
  const PlayerModel* model = player ? player->Model() : nullptr;
  return model && model->CareerType() == GameConstant::CareerType::Worker;
}

}  // namespace

// Returns the helper quests for what the player lacks, or an empty list when the type has no
// price, the price is unknown or nothing is missing. The self pointer must refer to this same
// item, since the helpers store it as their parent.
std::vector<QuestsManager::QuestItemPtr> Item::TryAddStack(const std::shared_ptr<QuestItemModel>& self) {
  std::vector<QuestsManager::QuestItemPtr> added;
  if (!MetaModel) return added;
  const QuestMetaModel& row = *MetaModel;
  const QuestType type = row.QuestType;
  const GoodsPrice* requirement = nullptr;
  std::string approach = row.QuestParam;
  const ConstructionItemModel* construction = nullptr;
  if (type == QuestType::TryUpgradeWeapon) {
    const std::optional<int> number = ParamNumber();
    const std::optional<GameConstant::WeaponType> weapon = number ? WeaponOf(*number) : std::nullopt;
    if (!weapon) return added;
    // The price is found by weapon name and then by the level in EntryQuestFinishParam; if either
    // is unknown, no helpers are made.
    const auto* levels = ConstructionData().WeaponBuildDict.Find(WeaponName(*weapon));
    const auto* record = levels ? levels->Find(row.EntryQuestFinishParam) : nullptr;
    if (!record) return added;
    requirement = &record->RequireGoodTypesDict;
    approach = CareerHouseOf(*weapon);
  } else if (type == QuestType::TryBuildConstruction || type == QuestType::TryUpgradeConstruction) {
    construction = ConstructionData().ConstructionItemModelDict.Find(row.QuestParam);
    requirement =
        construction ? construction->MetaModel.RequireGoodTypesDict.Find(row.EntryQuestFinishParam) : nullptr;
  }
  if (!requirement) return added;
  GameCenter* root = GameCenter::Existing();
  if (!root) return added;
  // Copied into a vector so that the price can be walked from its last entry to its first.
  const std::vector<std::pair<GoodsType, int>> entries(requirement->begin(), requirement->end());
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    const auto [goods, required] = *entry;
    if (!Gatherable(goods)) continue;
    int missing = required - root->GetPackageManager().CountForGoodsType(goods);
    // For a build quest, goods already paid in count as well: 30 required, 12 held and 10 paid
    // leave 8 missing. Construction and weapon upgrades compare only with the package.
    if (type == QuestType::TryBuildConstruction && construction && construction->RestrictionModel &&
        construction->RestrictionModel->CostGoodTypeDict)
      if (const int* paid = construction->RestrictionModel->CostGoodTypeDict->Find(goods)) missing -= *paid;
    if (missing < 1) continue;
    // The first shortage found yields the approach quest in place of its own gather quest. With
    // wood then stone in the price and both missing, stone gives the approach and wood the gather
    // quest. The flag stays set on the item, so a later call makes gather quests for both.
    if (!hasAddedFakeClose) {
      added.push_back(FakeCloseQuest(approach, *this, self));
      hasAddedFakeClose = true;
      continue;
    }
    QuestsManager::QuestItemPtr holdGoods = HoldGoodsQuest(goods, *this, self);
    // The hat quest goes in before its gather quest and has that quest as its parent. A weapon
    // upgrade adds it even if the player is already a worker.
    if (type == QuestType::TryUpgradeWeapon || !PlayerIsWorker())
      added.push_back(WorkerQuest(*holdGoods, holdGoods));
    added.push_back(holdGoods);
  }
  return added;
}

// The first point is the final target, the second a portal to take on the way. The second can be
// empty alone, but there is never a portal without a target.
std::pair<GuidePoint, GuidePoint> Item::LeadPosition() const {
  if (!MetaModel) return {std::nullopt, std::nullopt};
  const GuidePoint target = Target(*this);
  if (!target) return {std::nullopt, std::nullopt};
  return {target, PortalTowards(target->first)};
}
