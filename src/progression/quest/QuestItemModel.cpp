// A quest's status and progress, read from the world and the stored values.
#include <unordered_map>

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "data/ConstructionItemModel.h"
#include "data/WeaponLevelModel.h"
#include "economy/camp/CampManager.h"
#include "economy/camp/CampPresenter.h"
#include "economy/camp/OpenCampManager.h"
#include "economy/warehouse/WarehouseStorageModel.h"
#include "engine/scene/Object.h"
#include "foundation/utility/ParseWhole.h"
#include "progression/arena/ArenaManager.h"
#include "progression/arena/ArenaPresenter.h"
#include "progression/quest/QuestsManager.h"
#include "progression/tower/TowerManager.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/data/ConstructionBuildingSoCenter.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/package/PackageManager.h"
#include "world/construction/Construction.h"
#include "world/construction/ConstructionManager.h"
#include "world/island/IslandLayout.h"

using Item = QuestsManager::QuestItemModel;
using Status = Item::QuestStatus;
using Keys = QuestsManager::Keys;
using Consts = QuestsManager::Consts;

namespace {

// Height is left out: (3, 0, 4) and (0, 8, 0) are 9 + 16 = 25 apart. The result is squared, so
// every limit it is compared with must be squared as well.
float FlatDistanceSqr(engine::Vec3 a, engine::Vec3 b) {
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return dx * dx + dz * dz;
}

// Squared horizontal distance from the player; none without a player.
std::optional<float> PlayerDistanceSqr(engine::Vec3 point) {
  PlayerPresenter* player = CurrentPlayer();
  if (!player) return std::nullopt;
  return FlatDistanceSqr(player->GetObject().Position(), point);
}

// The limit itself still counts as within. Without a player the answer is false, so a place is not
// taken as reached while nobody is there.
bool PlayerWithin(engine::Vec3 point, float limitSqr) {
  const std::optional<float> distance = PlayerDistanceSqr(point);
  return distance && *distance <= limitSqr;
}

ConstructionBuildingSoCenter& ConstructionData() {
  return SOCenter::Writable().ConstructionBuildingSoCenter();
}

ConstructionItemModel* FindConstruction(const std::string& id) {
  return ConstructionData().ConstructionItemModelDict.Find(id);
}

// An unknown construction gives 0, the same as one at level 0, so callers treat both as not yet
// built.
int ConstructionLevel(const std::string& id) {
  const ConstructionItemModel* model = FindConstruction(id);
  return model ? model->CurrentLevel() : 0;
}

int Pref(const std::string& key) {
  return GameHelper::GetPlayerPrefForInt(key, 0);
}

int Held(GoodsType type) {
  GameCenter* root = GameCenter::Existing();
  return root ? root->GetPackageManager().CountForGoodsType(type) : 0;
}

// The cast accepts numbers that name no goods, so the check is made afterwards: a type with an
// empty name is refused.
std::optional<GoodsType> GoodsOf(int number) {
  const auto type = static_cast<GoodsType>(number);
  if (GoodsTypeName(type).empty()) return std::nullopt;
  return type;
}

// The weapon type's name, by which weapon tables are keyed; none for a number that is no weapon.
std::optional<std::string> WeaponName(int number) {
  std::optional<std::string> name;
  // The visit runs over every described enumerator and cannot stop early; the name is kept only
  // where the number matches. Unarmed is left out, so its number gives none just as an unknown one
  // does.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<GameConstant::WeaponType>>([&](auto d) {
    if (static_cast<int>(d.value) == number && d.value != GameConstant::WeaponType::Unarmed) name = d.name;
  });
  return name;
}

// The range is checked before the cast, so a number from a table cannot become a career outside 1
// to 3.
std::optional<GameConstant::CareerType> CareerOf(int number) {
  if (number < 1 || number > 3) return std::nullopt;
  return static_cast<GameConstant::CareerType>(number);
}

// "id,level" of a closed camp.
std::optional<std::pair<std::string, int>> SplitCamp(const std::string& param) {
  // The first comma splits the text: "Camp_1_2,3" gives the ID "Camp_1_2" and level 3. Text
  // without a comma, or with something other than a number after it, gives none.
  const auto comma = param.find(',');
  if (comma == std::string::npos) return std::nullopt;
  std::optional<int> level = ParseWhole<int>(std::string_view(param).substr(comma + 1));
  if (!level) return std::nullopt;
  return std::pair{param.substr(0, comma), *level};
}

bool CampLevelRewarded(const std::string& campID, int level) {
  GameCenter* root = GameCenter::Existing();
  return root && root->GetCampManager().IsGetRewardForCamp(campID, level);
}

// An open camp keeps its special loot until its treasure is taken; a camp without a record has it.
bool OpenCampHasSpecialLoot(const std::string& openCampID) {
  GameCenter* root = GameCenter::Existing();
  // Without a game center the loot counts as still there, so its absence is never mistaken for a
  // treasure already taken.
  return !root || !root->GetOpenCampManager().IsSpecialLootOpened(openCampID);
}

bool OpenCampBoxCanBeOpened(const std::string& openCampID) {
  GameCenter* root = GameCenter::Existing();
  return root && root->GetOpenCampManager().IsBoxWaiting(openCampID);
}

// A weapon that is not unlocked gives -1, which keeps it apart from one unlocked at level 0.
int UnlockedWeaponLevel(const std::string& weaponName) {
  const int* level = ConstructionData().UnlockedWeaponDict.Find(weaponName);
  return level ? *level : -1;
}

}  // namespace

// None when there is no row or the parameter is an ID and not a number; callers have to handle
// that before using it.
std::optional<int> Item::ParamNumber() const {
  if (!MetaModel) return std::nullopt;
  return ParseWhole<int>(MetaModel->QuestParam);
}

std::optional<engine::Vec3> Item::JudgePosition(std::string_view name) {
  // The two fixed points are tried first, so they win over an island site of the same name.
  if (name == Keys::SPECIFIC_POSITION_1_KEY) return engine::Vec3(-30, 11.4f, 138.3f);
  if (name == Keys::SPECIFIC_POSITION_2_KEY) return engine::Vec3(28.6f, 8, 117.2f);
  // Any other place the chain sends the player to is a named site of the island.
  const IslandSite* site = IslandLayout::Instance().FindSite(name);
  if (!site) return std::nullopt;
  return site->position;
}

std::optional<engine::Vec3> Item::JudgeCampJudgeGuidePosition(std::string_view campID) {
  // The keys are views of string literals, which last as long as the program; a key made from a
  // temporary string would dangle. Closed camps are listed without their level, so a parameter
  // such as "Camp_1_2,3" must go through SplitCamp first.
  static const std::unordered_map<std::string_view, engine::Vec3> kPoints = {
      {"OpenCamp_0_0", {0.2f, 0, 35.6f}},     {"OpenCamp_0_1", {44.6f, 0, 34}},
      {"OpenCamp_0_2", {35, 0, -35.8f}},      {"OpenCamp_0_3", {-25.4f, 0, -46.6f}},
      {"OpenCamp_0_4", {-32, 0, 36.2f}},      {"OpenCamp_1_5", {51.8f, 8, 106.2f}},
      {"OpenCamp_1_6", {123, 8, 70.2f}},      {"OpenCamp_1_7", {119, 8, 106}},
      {"OpenCamp_1_8", {20.98f, 9, 141.41f}}, {"OpenCamp_1_9", {125.4f, 8, 163}},
      {"Camp_1_1", {79, 8, 60.9f}},           {"Camp_1_2", {-28.84f, 11.1f, 135.6f}},
      {"Camp_1_3", {87.68f, 8.4f, 204.15f}},
  };
  const auto it = kPoints.find(campID);
  if (it == kPoints.end()) return std::nullopt;
  return it->second;
}

Status Item::CurrentQuestStatus() const {
  if (!IsFinished()) return Status::Doing;
  // A finished quest is known to have a row, since IsFinished is false without one, so MetaModel
  // can be read here. A quest with no coins to give never waits for its reward to be collected.
  if (MetaModel->RewardCoin <= 0) return Status::FinishedDoNotNeedObtain;
  return hasObtainedReward ? Status::FinishedAndObtainedReward : Status::FinishedAndNeedObtainReward;
}

// Worked out anew on each call, with nothing remembered here: a quest that counts held goods can
// go back to unfinished when they are spent.
bool Item::IsFinished() const {
  if (!MetaModel) return false;
  // A finished copy finishes this quest whatever its own count. The copies are followed one after
  // another, so they must not form a ring, which would recurse without end.
  if (CopyQuestItemModel && CopyQuestItemModel->IsFinished()) return true;
  // A target of 0 is met at once, even with a count of 0.
  return CurrentFinishCount() >= QuestFinishParam();
}

int Item::QuestFinishParam() const {
  // Without a row the count is 0 and the target 999, so the two do not meet.
  if (!MetaModel) return 999;
  const QuestMetaModel& row = *MetaModel;
  // The three resource types ask only for wood or stone. Any other goods give a target of 0, which
  // counts as already met.
  const bool woodOrStone = FakeNeedGoodsType == GoodsType::Wood || FakeNeedGoodsType == GoodsType::Stone;
  switch (row.QuestType) {
    case QuestType::GetResourceForTryBuildConstruction: {
      const ConstructionItemModel* model = FindConstruction(row.QuestParam);
      if (!woodOrStone || !model) return 0;
      // For the resource types EntryQuestFinishParam picks the entry of the price table; it is not
      // the amount itself.
      const GoodsPrice* price = model->MetaModel.RequireGoodTypesDict.Find(row.EntryQuestFinishParam);
      const int* required = price ? price->Find(FakeNeedGoodsType) : nullptr;
      if (!required) return 0;
      int paid = 0;
      if (model->RestrictionModel && model->RestrictionModel->CostGoodTypeDict)
        if (const int* cost = model->RestrictionModel->CostGoodTypeDict->Find(FakeNeedGoodsType))
          paid = *cost;
      // Only the unpaid part is needed: 50 required with 20 already paid leaves 30. Paying more
      // than the price gives 0, not a negative target.
      return std::max(0, *required - paid);
    }
    case QuestType::GetResourceForTryUpgradeConstruction: {
      const ConstructionItemModel* model = FindConstruction(row.QuestParam);
      if (!woodOrStone || !model) return 0;
      const GoodsPrice* price = model->MetaModel.RequireGoodTypesDict.Find(row.EntryQuestFinishParam);
      const int* required = price ? price->Find(FakeNeedGoodsType) : nullptr;
      return required ? *required : 0;
    }
    // The parameter is the weapon's number, while the build table is keyed by its name, so it is
    // translated first. EntryQuestFinishParam then picks the record within that weapon's entry.
    case QuestType::GetResourceForTryUpgradeWeapon: {
      const std::optional<int> number = ParamNumber();
      const std::optional<std::string> weapon = number ? WeaponName(*number) : std::nullopt;
      if (!woodOrStone || !weapon) return 0;
      const auto* levels = ConstructionData().WeaponBuildDict.Find(*weapon);
      const auto* record = levels ? levels->Find(row.EntryQuestFinishParam) : nullptr;
      const int* required = record ? record->RequireGoodTypesDict.Find(FakeNeedGoodsType) : nullptr;
      return required ? *required : 0;
    }
    default:
      // For the remaining types the row's number is the target itself.
      return row.EntryQuestFinishParam;
  }
}

// Reads progress from the world, the stored records and the saved steps, without changing them.
// Conditions answer 0 or 1, while goods, levels and defeated enemies give their amounts.
int Item::CurrentFinishCount() const {
  if (!MetaModel) return 0;
  const QuestMetaModel& row = *MetaModel;
  const std::string& param = row.QuestParam;
  // Parsed once for the types whose parameter is a number. For those whose parameter is an ID it
  // is none and goes unused.
  const std::optional<int> number = ParamNumber();
  switch (row.QuestType) {
    case QuestType::HeroRises:
      return Pref(Keys::HERO_RISES) == 1 ? 1 : 0;
    // Counts what the package holds, wherever it came from, so wood gathered elsewhere counts and
    // spending it lowers the progress.
    case QuestType::PickUpWood:
    case QuestType::GetResource: {
      const std::optional<GoodsType> goods = number ? GoodsOf(*number) : std::nullopt;
      return goods ? Held(*goods) : 0;
    }
    case QuestType::TryBuildConstruction:
    case QuestType::BuildConstruction:
      return ConstructionLevel(param) > 0 ? 1 : 0;
    case QuestType::TryUpgradeConstruction:
    case QuestType::UpgradeConstruction:
      // The level itself is the progress: level 3 against a target of 4 is not enough. A negative
      // level counts as 0.
      return std::max(0, ConstructionLevel(param));
    case QuestType::ChangeWeapon: {
      const PlayerPresenter* player = CurrentPlayer();
      const PlayerModel* model = player ? player->Model() : nullptr;
      const WeaponLevelModel* weapon = model ? model->WeaponLevelModel() : nullptr;
      // WeaponName refuses the number of Unarmed, so a row with that number is not met by empty
      // hands.
      return number && WeaponName(*number) && weapon && static_cast<int>(weapon->WeaponType) == *number ? 1
                                                                                                        : 0;
    }
    case QuestType::TryUpgradeWeapon:
    case QuestType::UpgradeWeapon: {
      const std::optional<std::string> weapon = number ? WeaponName(*number) : std::nullopt;
      if (!weapon || !ConstructionData().UnlockedWeaponDict.Find(*weapon)) return 0;
      return UnlockedWeaponLevel(*weapon) >= QuestFinishParam() ? 1 : 0;
    }
    // The parameter is the lowest level that counts, and the target is how many weapons must have
    // it. With a parameter of 3, weapons at levels 2, 3 and 5 give 2.
    case QuestType::UpgradeLevelWeaponTotalCount: {
      if (!number) return 0;
      int count = 0;
      for (const auto& [weapon, level] : ConstructionData().UnlockedWeaponDict)
        if (level >= *number) ++count;
      return count;
    }
    case QuestType::ChangeCareer: {
      const PlayerPresenter* player = CurrentPlayer();
      const PlayerModel* model = player ? player->Model() : nullptr;
      const std::optional<GameConstant::CareerType> career = number ? CareerOf(*number) : std::nullopt;
      return career && model && model->CareerType() == *career ? 1 : 0;
    }
    case QuestType::ExploreOpenCamp: {
      const std::optional<engine::Vec3> point = JudgeCampJudgeGuidePosition(param);
      if (!point) return 0;
      // Checked before the distance, so once the treasure is taken the quest stays finished when
      // the player walks away. Until then it is met only while the player is near.
      if (!OpenCampHasSpecialLoot(param)) return 1;
      return PlayerWithin(*point, Consts::EXPLORE_OPEN_CAMP_JUDGE_DISTANCE_SQRT) ? 1 : 0;
    }
    case QuestType::ExploreCamp: {
      const auto camp = SplitCamp(param);
      const std::optional<engine::Vec3> point =
          camp ? JudgeCampJudgeGuidePosition(camp->first) : std::nullopt;
      if (!camp || !point) return 0;
      // A level whose reward was taken counts as explored from anywhere. The point is required
      // first, so a camp missing from the table gives 0 even then.
      if (CampLevelRewarded(camp->first, camp->second)) return 1;
      return PlayerWithin(*point, Consts::EXPLORE_CAMP_JUDGE_DISTANCE_SQRT) ? 1 : 0;
    }
    case QuestType::ClearOpenCamp:
      // The point serves only to recognise the camp; no distance is measured here.
      if (!JudgeCampJudgeGuidePosition(param)) return 0;
      if (!OpenCampHasSpecialLoot(param)) return 1;
      // A waiting box already means the camp is cleared. The line above covers the time after it
      // is opened, so taking the treasure does not undo this quest.
      return OpenCampBoxCanBeOpened(param) ? 1 : 0;
    case QuestType::ClearCamp: {
      const auto camp = SplitCamp(param);
      if (!camp) return 0;
      // Gives the full target, so a rewarded level stays finished whatever the presenter's counter
      // holds later or if the camp is not in the scene.
      if (CampLevelRewarded(camp->first, camp->second)) return QuestFinishParam();
      GameCenter* root = GameCenter::Existing();
      const CampPresenter* presenter = root ? root->GetCampManager().GetCamp(camp->first) : nullptr;
      return presenter ? presenter->ClearEnemyCount : 0;
    }
    case QuestType::OpenTreasure:
      if (!JudgeCampJudgeGuidePosition(param)) return 0;
      // A box that only waits is not enough here, unlike for ClearOpenCamp: the loot must have
      // been taken.
      return OpenCampHasSpecialLoot(param) ? 0 : 1;
    case QuestType::ExploreTowerCamp: {
      GameCenter* root = GameCenter::Existing();
      if (!root) return 0;
      const TowerManager& towers = root->GetTowerManager();
      // A finished tower counts from any distance; its position is asked for only while it is
      // unfinished.
      if (towers.IsTowerFinished(param)) return 1;
      return PlayerWithin(towers.GetTowerPos(param), Consts::EXPLORE_CAMP_JUDGE_DISTANCE_SQRT) ? 1 : 0;
    }
    case QuestType::ClearTowerCamp: {
      GameCenter* root = GameCenter::Existing();
      return root && root->GetTowerManager().IsTowerFinished(param) ? 1 : 0;
    }
    case QuestType::CameraMove:
      return Pref(QuestsManager::KeysPreStr() + param) >= 1 ? 1 : 0;
    case QuestType::ExplorePlacePosition: {
      // This place goes by its saved step and not by distance. The others need the player less
      // than 1 unit away on the ground.
      if (param == Keys::SPECIFIC_POSITION_2_KEY)
        return Pref(QuestsManager::KeysPreStr() + param) >= 1 ? 1 : 0;
      const std::optional<engine::Vec3> point = JudgePosition(param);
      const std::optional<float> distance = point ? PlayerDistanceSqr(*point) : std::nullopt;
      return distance && *distance < 1 ? 1 : 0;
    }
    case QuestType::ExploreSpecificPosition:
      // The saved value is passed on as it is, so it is not limited to 0 or 1.
      return Pref(QuestsManager::KeysPreStr() + param);
    case QuestType::PutInResource: {
      GameCenter* root = GameCenter::Existing();
      return root ? root->GetConstructionManager().TotalPut(param) : 0;
    }
    case QuestType::UserArbitraryMove: {
      const std::optional<float> distance = PlayerDistanceSqr(Consts::PlayerEarlyAccessBeginningPosition);
      // The distance is squared, so 49 stands for 7 units: at 6.9 units it is 47.61 and the quest
      // is not met. Coming back within that range undoes it.
      return distance && *distance >= 49 ? 1 : 0;
    }
    case QuestType::UserFallDownFromBridge:
      return Pref(Keys::USER_FALL_DOWN_FROM_BRIDGE) >= 1 ? 1 : 0;
    case QuestType::InviteVillager: {
      const WarehouseStorageModel* record = ConstructionData().WarehouseStorageDict.Find(param);
      // The comparison relies on the order of the enumerators: FollowPlayer and everything
      // declared with a higher value count as invited.
      return record && record->CurrentBuildingStatus >= WarehouseStorageModel::BuildingStatus::FollowPlayer
                 ? 1
                 : 0;
    }
    case QuestType::FakeCloseToConsBuildTrigger:
    case QuestType::FakeCloseToConsInfoTrigger: {
      GameCenter* root = GameCenter::Existing();
      const Construction* construction =
          root ? root->GetConstructionManager().GetConstructionPresenter(param) : nullptr;
      if (!construction) return 0;
      // The two types differ only in which trigger is measured. A construction that has no such
      // trigger gives 0, and the limit itself is not near enough.
      const engine::Object* spot = row.QuestType == QuestType::FakeCloseToConsBuildTrigger
                                       ? construction->BuildTriggerTransform()
                                       : construction->InfoTriggerTransform();
      const std::optional<float> distance = spot ? PlayerDistanceSqr(spot->Position()) : std::nullopt;
      return distance && *distance < Consts::FAKE_CLOSE_JUDGE_DISTANCE_SQRT ? 1 : 0;
    }
    case QuestType::GetResourceForTryBuildConstruction:
    case QuestType::GetResourceForTryUpgradeConstruction:
    case QuestType::GetResourceForTryUpgradeWeapon:
      // Set against the target from QuestFinishParam: with 50 required and 20 paid towards a
      // building, holding 30 is enough.
      return Held(FakeNeedGoodsType);
    case QuestType::ExploreBoss:
    case QuestType::ClearBoss: {
      GameCenter* root = GameCenter::Existing();
      if (!root) return 0;
      const ArenaManager& arenas = root->GetArenaManager();
      // A finished arena meets both types. While it is unfinished only ExploreBoss can be met, by
      // coming near.
      if (arenas.IsArenaFinished(param)) return 1;
      // Only an arena standing in the scene can be walked to.
      const bool standing = arenas.ArenaDict.Find(param) && *arenas.ArenaDict.Find(param);
      return row.QuestType == QuestType::ExploreBoss && standing &&
                     PlayerWithin(arenas.GetArenaPos(param), Consts::EXPLORE_CAMP_JUDGE_DISTANCE_SQRT)
                 ? 1
                 : 0;
    }
    default:
      return 0;
  }
}
