#include <charconv>
#include <unordered_map>

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "data/ConstructionItemModel.h"
#include "data/WeaponLevelModel.h"
#include "economy/camp/CampManager.h"
#include "economy/camp/CampPresenter.h"
#include "economy/camp/OpenCampManager.h"
#include "economy/warehouse/WareHousePresenter.h"
#include "economy/warehouse/WarehouseStorageModel.h"
#include "engine/scene/Object.h"
#include "progression/arena/ArenaManager.h"
#include "progression/arena/ArenaPresenter.h"
#include "progression/arena/ArenaTransitionDialog.h"
#include "progression/quest/QuestConstructionEffects.h"
#include "progression/quest/QuestsManager.h"
#include "progression/tower/TowerManager.h"
#include "services/analytics/Tracker.h"
#include "services/config/AppConfigManager.h"
#include "services/rating/ScoringDialog.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/camera/CameraHelper.h"
#include "shell/data/ConstructionBuildingSoCenter.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/helper/GameHelper.h"
#include "shell/package/PackageManager.h"
#include "world/construction/Construction.h"
#include "world/construction/ConstructionManager.h"
#include "world/island/IslandLayout.h"
#include "world/loot/LootsManager.h"

using Item = QuestsManager::QuestItemModel;
using Status = Item::QuestStatus;
using Keys = QuestsManager::Keys;
using Consts = QuestsManager::Consts;

namespace {

// The analytics service's own name for a finished tutorial.
constexpr const char* kTutorialCompleteEvent = "tutorial_complete";
// The closed camp of the prologue's fight.
constexpr const char* kTutorialCamp = "Camp_1_2";

GameCenter* Root() {
  return GameCenter::IsNotNull() ? GameCenter::Instance() : nullptr;
}

PlayerPresenter* Player() {
  GameCenter* root = Root();
  return root ? root->GetCreatureManager().Player() : nullptr;
}

float FlatDistanceSqr(engine::Vec3 a, engine::Vec3 b) {
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return dx * dx + dz * dz;
}

// Squared horizontal distance from the player; none without a player.
std::optional<float> PlayerDistanceSqr(engine::Vec3 point) {
  PlayerPresenter* player = Player();
  if (!player) return std::nullopt;
  return FlatDistanceSqr(player->GetObject().Position(), point);
}

bool PlayerWithin(engine::Vec3 point, float limitSqr) {
  const std::optional<float> distance = PlayerDistanceSqr(point);
  return distance && *distance <= limitSqr;
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

ConstructionBuildingSoCenter& ConstructionData() {
  return SOCenter::Writable().ConstructionBuildingSoCenter();
}

ConstructionItemModel* FindConstruction(const std::string& id) {
  return ConstructionData().ConstructionItemModelDict.Find(id);
}

int ConstructionLevel(const std::string& id) {
  const ConstructionItemModel* model = FindConstruction(id);
  return model ? model->CurrentLevel() : 0;
}

int Pref(const std::string& key) {
  return GameHelper::GetPlayerPrefForInt(key, 0);
}

int Held(GoodsType type) {
  GameCenter* root = Root();
  return root ? root->GetPackageManager().CountForGoodsType(type) : 0;
}

std::optional<GoodsType> GoodsOf(int number) {
  const auto type = static_cast<GoodsType>(number);
  if (GoodsTypeName(type).empty()) return std::nullopt;
  return type;
}

// The weapon type's name, by which weapon tables are keyed; none for a number that is no weapon.
std::optional<std::string> WeaponName(int number) {
  std::optional<std::string> name;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<GameConstant::WeaponType>>([&](auto d) {
    if (static_cast<int>(d.value) == number && d.value != GameConstant::WeaponType::Unarmed) name = d.name;
  });
  return name;
}

std::optional<GameConstant::CareerType> CareerOf(int number) {
  if (number < 1 || number > 3) return std::nullopt;
  return static_cast<GameConstant::CareerType>(number);
}

// "id,level" of a closed camp.
std::optional<std::pair<std::string, int>> SplitCamp(const std::string& param) {
  const auto comma = param.find(',');
  if (comma == std::string::npos) return std::nullopt;
  std::optional<int> level = ParseInt(std::string_view(param).substr(comma + 1));
  if (!level) return std::nullopt;
  return std::pair{param.substr(0, comma), *level};
}

bool CampLevelRewarded(const std::string& campID, int level) {
  GameCenter* root = Root();
  return root && root->GetCampManager().IsGetRewardForCamp(campID, level);
}

// An open camp keeps its special loot until its treasure is taken; a camp without a record has it.
bool OpenCampHasSpecialLoot(const std::string& openCampID) {
  GameCenter* root = Root();
  return !root || !root->GetOpenCampManager().IsSpecialLootOpened(openCampID);
}

bool OpenCampBoxCanBeOpened(const std::string& openCampID) {
  GameCenter* root = Root();
  return root && root->GetOpenCampManager().IsBoxWaiting(openCampID);
}

int UnlockedWeaponLevel(const std::string& weaponName) {
  const int* level = ConstructionData().UnlockedWeaponDict.Find(weaponName);
  return level ? *level : -1;
}

void Reveal(const char* id) {
  if (GameCenter* root = Root()) root->GetConstructionManager().TryChangeDisplayEnable(id);
}

void Enable(const char* id) {
  if (GameCenter* root = Root()) root->GetConstructionManager().TryChangeInteractionEnable(id);
}

void Invite(const char* id) {
  if (WarehouseStorageModel* record = ConstructionData().WarehouseStorageDict.Find(id))
    record->TryChangeBuildStatus(WarehouseStorageModel::BuildingStatus::WaitingForInvite);
}

// Calls up the warehouse's worker when the warehouse stands in the scene.
void Wake(const char* id) {
  GameCenter* root = Root();
  if (!root) return;
  if (auto* warehouse =
          dynamic_cast<WareHousePresenter*>(root->GetConstructionManager().GetConstructionPresenter(id)))
    warehouse->GenNPC();
}

void RevealIfHidden(const std::string& id) {
  const ConstructionItemModel* model = FindConstruction(id);
  if (model && model->CurrentConsStatus() == ConstructionItemModel::ConsStatus::NotDisplayed)
    Reveal(id.c_str());
}

void SetStep(const std::string& key) {
  GameHelper::SetPlayerPrefForInt(key, 1);
}

void SendMissionComplete(const std::string& questId) {
  const std::string name = "mission_complete_" + questId;
  Tracker::SendAFOnce(name);
  Tracker::SendFacebookOnce(name);
  Tracker::SendFirebaseAnalyticsOnce([name] { return name; });
}

void RatingPrompt() {
  if (AppConfigManager::Instance().SHMS()) return;
  if (GameHelper::GetPlayerPrefForInt(ScoringDialog::HasScoredKey, 0) != 0) return;
  if (ScoringDialog* dialog = DialogManager::GetDialog<ScoringDialog>()) dialog->Show();
}

void FinishPutQuests() {
  GameHelper::SetPlayerPrefForInt(Keys::TOTAL_PUT_QUESTS_OVER, 1);
  if (GameCenter* root = Root()) root->GetQuestsManager().RefreshPutResourceQuestsStatus();
}

// Where the nine tutorial logs lie, and how each is turned (x, y, z, w).
struct LogPlacement {
  engine::Vec3 position;
  float x, y, z, w;
};
constexpr LogPlacement kWoodPickups[] = {
    {{-9.8f, 0, 7.8f}, 0, -0.2723818f, 0, 0.9621893f},
    {{-7.2f, 0, 5.2f}, 0, 0.3030449f, 0, 0.9529763f},
    {{-6.8f, 0, 8.2f}, 0, -0.2356598f, 0, 0.9718356f},
    {{-2, 0, 4.2f}, 0, -0.5913027f, 0, 0.8064498f},
    {{-0.4f, 0, 9.8f}, 0, -0.3111525f, 0, 0.9503601f},
    {{1.6f, 0, 4.4f}, 0, 0.2370992f, 0, 0.9714855f},
    {{3, 0, 8.8f}, 0, 0.2291798f, 0, 0.9733841f},
    {{-2.6f, 0, 7.2f}, -0.05071934f, 0.5708271f, 0.0353617f, 0.818739f},
    {{4.4f, 0, 6}, 0, -0.1889467f, 0, 0.9819874f},
};

}  // namespace

std::optional<int> Item::ParamNumber() const {
  if (!MetaModel) return std::nullopt;
  return ParseInt(MetaModel->QuestParam);
}

std::optional<engine::Vec3> Item::JudgePosition(std::string_view name) {
  if (name == Keys::SPECIFIC_POSITION_1_KEY) return engine::Vec3(-30, 11.4f, 138.3f);
  if (name == Keys::SPECIFIC_POSITION_2_KEY) return engine::Vec3(28.6f, 8, 117.2f);
  // Any other place the chain sends the player to is a named site of the island.
  const IslandSite* site = IslandLayout::Instance().FindSite(name);
  if (!site) return std::nullopt;
  return site->position;
}

std::optional<engine::Vec3> Item::JudgeCampJudgeGuidePosition(std::string_view campID) {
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
  if (MetaModel->RewardCoin <= 0) return Status::FinishedDoNotNeedObtain;
  return hasObtainedReward ? Status::FinishedAndObtainedReward : Status::FinishedAndNeedObtainReward;
}

bool Item::IsFinished() const {
  if (!MetaModel) return false;
  if (CopyQuestItemModel && CopyQuestItemModel->IsFinished()) return true;
  return CurrentFinishCount() >= QuestFinishParam();
}

int Item::QuestFinishParam() const {
  if (!MetaModel) return 999;
  const QuestMetaModel& row = *MetaModel;
  const bool woodOrStone = FakeNeedGoodsType == GoodsType::Wood || FakeNeedGoodsType == GoodsType::Stone;
  switch (row.QuestType) {
    case QuestType::GetResourceForTryBuildConstruction: {
      const ConstructionItemModel* model = FindConstruction(row.QuestParam);
      if (!woodOrStone || !model) return 0;
      const GoodsPrice* price = model->MetaModel.RequireGoodTypesDict.Find(row.EntryQuestFinishParam);
      const int* required = price ? price->Find(FakeNeedGoodsType) : nullptr;
      if (!required) return 0;
      int paid = 0;
      if (model->RestrictionModel && model->RestrictionModel->CostGoodTypeDict)
        if (const int* cost = model->RestrictionModel->CostGoodTypeDict->Find(FakeNeedGoodsType))
          paid = *cost;
      return std::max(0, *required - paid);
    }
    case QuestType::GetResourceForTryUpgradeConstruction: {
      const ConstructionItemModel* model = FindConstruction(row.QuestParam);
      if (!woodOrStone || !model) return 0;
      const GoodsPrice* price = model->MetaModel.RequireGoodTypesDict.Find(row.EntryQuestFinishParam);
      const int* required = price ? price->Find(FakeNeedGoodsType) : nullptr;
      return required ? *required : 0;
    }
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
      return row.EntryQuestFinishParam;
  }
}

int Item::CurrentFinishCount() const {
  if (!MetaModel) return 0;
  const QuestMetaModel& row = *MetaModel;
  const std::string& param = row.QuestParam;
  const std::optional<int> number = ParamNumber();
  switch (row.QuestType) {
    case QuestType::HeroRises:
      return Pref(Keys::HERO_RISES) == 1 ? 1 : 0;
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
      return std::max(0, ConstructionLevel(param));
    case QuestType::ChangeWeapon: {
      const PlayerPresenter* player = Player();
      const PlayerModel* model = player ? player->Model() : nullptr;
      const WeaponLevelModel* weapon = model ? model->WeaponLevelModel() : nullptr;
      return number && WeaponName(*number) && weapon && static_cast<int>(weapon->WeaponType) == *number ? 1
                                                                                                        : 0;
    }
    case QuestType::TryUpgradeWeapon:
    case QuestType::UpgradeWeapon: {
      const std::optional<std::string> weapon = number ? WeaponName(*number) : std::nullopt;
      if (!weapon || !ConstructionData().UnlockedWeaponDict.Find(*weapon)) return 0;
      return UnlockedWeaponLevel(*weapon) >= QuestFinishParam() ? 1 : 0;
    }
    case QuestType::UpgradeLevelWeaponTotalCount: {
      if (!number) return 0;
      int count = 0;
      for (const auto& [weapon, level] : ConstructionData().UnlockedWeaponDict)
        if (level >= *number) ++count;
      return count;
    }
    case QuestType::ChangeCareer: {
      const PlayerPresenter* player = Player();
      const PlayerModel* model = player ? player->Model() : nullptr;
      const std::optional<GameConstant::CareerType> career = number ? CareerOf(*number) : std::nullopt;
      return career && model && model->CareerType() == *career ? 1 : 0;
    }
    case QuestType::ExploreOpenCamp: {
      const std::optional<engine::Vec3> point = JudgeCampJudgeGuidePosition(param);
      if (!point) return 0;
      if (!OpenCampHasSpecialLoot(param)) return 1;
      return PlayerWithin(*point, Consts::EXPLORE_OPEN_CAMP_JUDGE_DISTANCE_SQRT) ? 1 : 0;
    }
    case QuestType::ExploreCamp: {
      const auto camp = SplitCamp(param);
      const std::optional<engine::Vec3> point =
          camp ? JudgeCampJudgeGuidePosition(camp->first) : std::nullopt;
      if (!camp || !point) return 0;
      if (CampLevelRewarded(camp->first, camp->second)) return 1;
      return PlayerWithin(*point, Consts::EXPLORE_CAMP_JUDGE_DISTANCE_SQRT) ? 1 : 0;
    }
    case QuestType::ClearOpenCamp:
      if (!JudgeCampJudgeGuidePosition(param)) return 0;
      if (!OpenCampHasSpecialLoot(param)) return 1;
      return OpenCampBoxCanBeOpened(param) ? 1 : 0;
    case QuestType::ClearCamp: {
      const auto camp = SplitCamp(param);
      if (!camp) return 0;
      if (CampLevelRewarded(camp->first, camp->second)) return QuestFinishParam();
      GameCenter* root = Root();
      const CampPresenter* presenter = root ? root->GetCampManager().GetCamp(camp->first) : nullptr;
      return presenter ? presenter->ClearEnemyCount : 0;
    }
    case QuestType::OpenTreasure:
      if (!JudgeCampJudgeGuidePosition(param)) return 0;
      return OpenCampHasSpecialLoot(param) ? 0 : 1;
    case QuestType::ExploreTowerCamp: {
      GameCenter* root = Root();
      if (!root) return 0;
      const TowerManager& towers = root->GetTowerManager();
      if (towers.IsTowerFinished(param)) return 1;
      return PlayerWithin(towers.GetTowerPos(param), Consts::EXPLORE_CAMP_JUDGE_DISTANCE_SQRT) ? 1 : 0;
    }
    case QuestType::ClearTowerCamp: {
      GameCenter* root = Root();
      return root && root->GetTowerManager().IsTowerFinished(param) ? 1 : 0;
    }
    case QuestType::CameraMove:
      return Pref(QuestsManager::KeysPreStr() + param) >= 1 ? 1 : 0;
    case QuestType::ExplorePlacePosition: {
      if (param == Keys::SPECIFIC_POSITION_2_KEY)
        return Pref(QuestsManager::KeysPreStr() + param) >= 1 ? 1 : 0;
      const std::optional<engine::Vec3> point = JudgePosition(param);
      const std::optional<float> distance = point ? PlayerDistanceSqr(*point) : std::nullopt;
      return distance && *distance < 1 ? 1 : 0;
    }
    case QuestType::ExploreSpecificPosition:
      return Pref(QuestsManager::KeysPreStr() + param);
    case QuestType::PutInResource:
      if (param == ConstructionManager::Keys::WOOD_FACTORY)
        return Pref(ConstructionManager::Keys::WOOD_FACTORY_TOTAL_PUT_GOODS_COUNT);
      if (param == ConstructionManager::Keys::STONE_FACTORY)
        return Pref(ConstructionManager::Keys::STONE_FACTORY_TOTAL_PUT_GOODS_COUNT);
      return 0;
    case QuestType::UserArbitraryMove: {
      const std::optional<float> distance = PlayerDistanceSqr(Consts::PlayerEarlyAccessBeginningPosition);
      return distance && *distance >= 49 ? 1 : 0;
    }
    case QuestType::UserFallDownFromBridge:
      return Pref(Keys::USER_FALL_DOWN_FROM_BRIDGE) >= 1 ? 1 : 0;
    case QuestType::InviteVillager: {
      const WarehouseStorageModel* record = ConstructionData().WarehouseStorageDict.Find(param);
      return record && record->CurrentBuildingStatus >= WarehouseStorageModel::BuildingStatus::FollowPlayer
                 ? 1
                 : 0;
    }
    case QuestType::FakeCloseToConsBuildTrigger:
    case QuestType::FakeCloseToConsInfoTrigger: {
      GameCenter* root = Root();
      const Construction* construction =
          root ? root->GetConstructionManager().GetConstructionPresenter(param) : nullptr;
      if (!construction) return 0;
      const engine::Object* spot = row.QuestType == QuestType::FakeCloseToConsBuildTrigger
                                       ? construction->BuildTriggerTransform()
                                       : construction->InfoTriggerTransform();
      const std::optional<float> distance = spot ? PlayerDistanceSqr(spot->Position()) : std::nullopt;
      return distance && *distance < Consts::FAKE_CLOSE_JUDGE_DISTANCE_SQRT ? 1 : 0;
    }
    case QuestType::GetResourceForTryBuildConstruction:
    case QuestType::GetResourceForTryUpgradeConstruction:
    case QuestType::GetResourceForTryUpgradeWeapon:
      return Held(FakeNeedGoodsType);
    case QuestType::ExploreBoss:
    case QuestType::ClearBoss: {
      GameCenter* root = Root();
      if (!root) return 0;
      const ArenaManager& arenas = root->GetArenaManager();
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

std::vector<QuestsManager::QuestItemPtr> Item::Prepare(const std::shared_ptr<QuestItemModel>& self) {
  if (!MetaModel || IsFinished()) return {};
  const QuestMetaModel& row = *MetaModel;
  const std::string& param = row.QuestParam;
  PlayerPresenter* player = Player();
  switch (row.QuestType) {
    case QuestType::HeroRises:
      if (player) player->StandUp();
      break;
    case QuestType::PickUpWood:
      if (GameCenter* root = Root())
        for (const LogPlacement& log : kWoodPickups)
          root->GetLootsManager().CreateSingleLoot(log.position, engine::Quat(log.w, log.x, log.y, log.z),
                                                   GoodsType::Wood, 1);
      break;
    case QuestType::TryBuildConstruction:
      RevealIfHidden(param);
      return TryAddStack(self);
    case QuestType::TryUpgradeConstruction:
    case QuestType::TryUpgradeWeapon:
      return TryAddStack(self);
    case QuestType::BuildConstruction:
      RevealIfHidden(param);
      break;
    case QuestType::ExploreOpenCamp:
    case QuestType::ClearOpenCamp:
      if (GameCenter* root = Root())
        if (OpenCampModel* camp = root->GetOpenCampManager().GetModel(param)) camp->ForceCreateEnemies();
      break;
    case QuestType::CameraMove:
      CameraHelper::CameraMoveFragment(param, [key = QuestsManager::KeysPreStr() + param] { SetStep(key); });
      break;
    case QuestType::ExploreSpecificPosition:
      if (param == Keys::SPECIFIC_POSITION_2_KEY) CameraHelper::CameraMoveFragment(param, [] {});
      break;
    case QuestType::UserFallDownFromBridge:
      // The screen wipe hides the move home.
      if (player)
        player->DropDown([] {
          DialogManager::GetDialog<ArenaTransitionDialog>()
              ->Init([] { QuestsManager::CoverFallFromBridge(); }, nullptr)
              ->Show();
        });
      break;
    case QuestType::InviteVillager:
      Invite(param.c_str());
      if (GameCenter* root = Root()) root->GetConstructionManager().CreatNpc(param);
      break;
    default:
      break;
  }
  if (QuestID == SpecialQuestIDKey::EARLY_ACCESS_GO_TO_FIGHT) {
    if (GameCenter* root = Root()) root->GetCampManager().StartGenEnemyForCamp(kTutorialCamp);
    CameraHelper::ChangeFlowPos(true);
  }
  return {};
}

void Item::OnFinishedAndNeedObtainReward() const {
  if (!MetaModel || MetaModel->QuestType != QuestType::BuildConstruction) return;
  const ConstructionItemModel* model = FindConstruction(MetaModel->QuestParam);
  if (!model || model->MetaModel.ConsType != ConsType::WrapPortal) return;
  Reveal(ConstructionManager::Keys::WARP_PORTAL_0);
  Enable(ConstructionManager::Keys::WARP_PORTAL_0);
  Enable(MetaModel->QuestParam.c_str());
}

namespace {

// The world changes a finished main quest makes; a replay after a table change invites where play
// wakes, and sends no tutorial events, door calls or rating prompts.
void RunQuestIdEffect(const std::string& id, bool replay) {
  using C = ConstructionManager::Keys;
  using Q = Item::SpecialQuestIDKey;
  if (const QuestConstructionEffects* opened = QuestConstructionEffects::Of(id)) {
    for (const char* construction : opened->revealed) Reveal(construction);
    for (const char* construction : opened->enabled) Enable(construction);
  }
  if (id == Q::EARLY_ACCESS_GO_TO_FIGHT) {
    if (!replay) Tracker::SendAFOnce("finish_first_tutorial");
  } else if (id == Q::EARLY_ACCESS_FALL_DOWN_FROM_BRIDGE) {
    // The tutorial camp shuts behind the hero; a replay leaves doors alone.
    GameCenter* root = Root();
    if (CampPresenter* camp = root && !replay ? root->GetCampManager().GetCamp(kTutorialCamp) : nullptr)
      camp->NeedCloseDoor(false);
  } else if (id == Q::STAND_UP) {
    if (replay) return;
    Tracker::SendAFOnce("finish_tutorial");
    Tracker::SendFacebookOnce("fb_mobile_tutorial_completion");
    Tracker::SendFirebaseAnalyticsOnce([] { return std::string(kTutorialCompleteEvent); });
  } else if (id == Q::WARRIOR_HOUSE_BUILD_ENABLE) {
    Invite(C::WAREHOUSE_1);
    Wake(C::WAREHOUSE_1);
  } else if (id == Q::PUT_ONT_WARRIOR_HAT) {
    if (replay) Invite(C::WAREHOUSE_1);
  } else if (id == Q::STATUE_TRIGGER_ENABLE) {
    if (replay) {
      for (const char* warehouse : {C::WAREHOUSE_1, C::WAREHOUSE_2, C::WAREHOUSE_3}) Invite(warehouse);
    } else {
      for (const char* warehouse : {C::WAREHOUSE_2, C::WAREHOUSE_3, C::WAREHOUSE_4}) Wake(warehouse);
    }
  } else if (id == Q::HUNTER_HOUSE_TRIGGER_ENABLE) {
    if (!replay) RatingPrompt();
  } else if (id == Q::TOTAL_PUT_QUESTS_OVER) {
    FinishPutQuests();
  } else if (id == Q::HAS_FIRST_CLEARED_BOSS) {
    if (!replay) RatingPrompt();
  }
}

}  // namespace

void Item::OnFinishedDuringGaming() const {
  if (IsMainQuest) RunQuestIdEffect(QuestID, false);
  SendMissionComplete(QuestID);
}

void Item::OnFinishedByAddition() const {
  RunQuestIdEffect(QuestID, true);
  if (MetaModel) {
    switch (MetaModel->QuestType) {
      case QuestType::TryBuildConstruction:
      case QuestType::BuildConstruction:
        RevealIfHidden(MetaModel->QuestParam);
        break;
      case QuestType::CameraMove:
        SetStep(QuestsManager::KeysPreStr() + MetaModel->QuestParam);
        break;
      case QuestType::UserFallDownFromBridge:
        SetStep(Keys::USER_FALL_DOWN_FROM_BRIDGE);
        break;
      default:
        break;
    }
  }
  SendMissionComplete(QuestID);
}

const std::vector<QuestConstructionEffects>& QuestConstructionEffects::All() {
  using C = ConstructionManager::Keys;
  using Q = Item::SpecialQuestIDKey;
  static const std::vector<QuestConstructionEffects> kAll = {
      {Q::WORKER_HOUSE_BUILD_ENABLE, {C::WORKER_HOUSE_ID}, {}},
      {Q::STATUE_BUILD_ENABLE, {C::STATUE_ID}, {}},
      {Q::WARRIOR_HOUSE_BUILD_ENABLE, {C::WARRIOR_HOUSE_ID}, {}},
      {Q::WARRIOR_HOUSE_BUILT, {C::MOUNT_FENCE_ID}, {}},
      {Q::MOUNT_FENCE_BUILD_ENABLE, {C::MOUNT_FENCE_ID}, {}},
      {Q::PUT_ONT_WARRIOR_HAT, {C::BRIDGE_0_1, C::BRIDGE_0_2, C::BRIDGE_1_6}, {}},
      {Q::WARRIOR_HOUSE_TRIGGER_ENABLE, {}, {C::WARRIOR_HOUSE_ID}},
      {Q::WORKER_HOUSE_TRIGGER_ENABLE, {}, {C::WORKER_HOUSE_ID}},
      {Q::STATUE_TRIGGER_ENABLE, {}, {C::STATUE_ID}},
      {Q::HUNTER_HOUSE_BUILD_ENABLE, {C::HUNTER_HOUSE_ID}, {}},
      {Q::HUNTER_HOUSE_TRIGGER_ENABLE, {}, {C::HUNTER_HOUSE_ID}},
      {Q::SHOP_BUILD_ENABLE, {C::SHOP_ID}, {}},
      {Q::WOOD_PLANK_MACHINE_BUILD_ENABLE, {C::WOOD_FACTORY}, {}},
      {Q::STONE_BRICK_MACHINE_BUILD_ENABLE, {C::STONE_FACTORY}, {}},
  };
  return kAll;
}

const QuestConstructionEffects* QuestConstructionEffects::Of(std::string_view questId) {
  for (const QuestConstructionEffects& entry : All())
    if (entry.questId == questId) return &entry;
  return nullptr;
}
