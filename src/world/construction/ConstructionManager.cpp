/*
 * Holds the rules by which constructions and weapons gain levels, and moves their state to and
 * from storage. Awake loads the building data and the factory records, after which presenters are
 * registered by id and looked up through handles that may have gone empty. The rule methods fetch
 * a model with Find, check its status, level and price, and change its record only when every
 * check passes. The background observer stamps the time, and the foreground observer turns the gap
 * since that stamp into goods. Level changes live in memory until Save writes them out.
 */
#include "world/construction/ConstructionManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "data/ConstructionItemModel.h"
#include "data/WeaponLevelModel.h"
#include "economy/factory/FactoryPresenter.h"
#include "economy/warehouse/WareHousePresenter.h"
#include "economy/warehouse/WarehouseStorageModel.h"
#include "engine/core/Log.h"
#include "foundation/NotificationCenter.h"
#include "foundation/device/BaseUtilities.h"
#include "services/analytics/Tracker.h"
#include "shell/GameCenter.h"
#include "shell/data/SOCenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/package/PackageManager.h"
#include "world/construction/Construction.h"
#include "world/construction/OfflineProduction.h"

namespace {

using Career = GameConstant::CareerType;
using Status = ConstructionItemModel::ConsStatus;

// Guards the casts between ConsType and CareerType: ConsToCareerType converts only these types,
// and UnlockCareerWeapon ignores the rest.
bool IsCareerHouse(ConsType type) {
  return type == ConsType::WarriorHouse || type == ConsType::HunterHouse || type == ConsType::WorkerHouse;
}

PackageManager& Package() {
  return GameCenter::Instance()->GetPackageManager();
}

// The filter for building upgrades by video: blueprints in the price are still taken, and the
// other goods in it are waived.
bool IsBlueprint(GoodsType type) {
  return type == GoodsType::BluePrintWarriorCons || type == GoodsType::BluePrintHunterCons ||
         type == GoodsType::BluePrintWorkerCons;
}

// The same filter for weapon upgrades, where the stones are the part a video does not cover.
bool IsWeaponStone(GoodsType type) {
  return type == GoodsType::WeaponLv1Stone || type == GoodsType::WeaponLv2Stone ||
         type == GoodsType::WeaponLv3Stone;
}

// With goods: all of the price must be held, then all of it is taken. By a rewarded video: only the
// listed goods that `byAd` lets through are taken, each when held.
template <class Pass>
bool Pay(const GoodsPrice& price, bool byAd, Pass adTakes, std::string_view reason) {
  PackageManager& package = Package();
  // The whole price is checked before anything is consumed, so a shortfall costs nothing. With a
  // price of 10 of one good and 5 of another, holding 10 and 4 returns false and leaves both
  // untouched.
  if (!byAd) {
    for (const auto& [type, amount] : price)
      if (package.CountForGoodsType(type) < amount) return false;
  }
  // By video no amount is checked beforehand. For a price of 1 blueprint and 20 of another good,
  // only the blueprint is consumed.
  for (const auto& [type, amount] : price)
    if (!byAd || adTakes(type)) package.ConsumeGoods(type, amount, reason);
  return true;
}

}  // namespace

ConstructionManager::ConstructionManager() = default;
ConstructionManager::~ConstructionManager() = default;

// Gives the shared writable data, so a change made through this reference is what Save later
// writes. Being static, it hands const methods the same writable records.
ConstructionBuildingSoCenter& ConstructionManager::Data() {
  return SOCenter::Writable().ConstructionBuildingSoCenter();
}

// Null for an unknown id. The model belongs to the shared data, so callers test the pointer and
// never free it.
ConstructionItemModel* ConstructionManager::Find(std::string_view consID) const {
  return Data().ConstructionItemModelDict.Find(std::string(consID));
}

// Both loads finish before the observers are added, so a return to the foreground finds the
// factory records in place. Nothing is credited here; that is left to DealOnLineWork.
void ConstructionManager::Awake() {
  Data().ReadSavedData();
  ReadFactories();
  NotificationCenter& center = NotificationCenter::DefaultCenter();
  center.AddObserver(this, NotificationCenter::Name::ApplicationDidEnterBackground,
                     [this] { StoreOfflineTime(); });
  center.AddObserver(this, NotificationCenter::Name::ApplicationDidEnterForeground,
                     [this] { DealOnLineWork(); });
}

void ConstructionManager::ReadFactories() {
  woodPut_ = GameHelper::GetPlayerPrefForInt(Keys::WOOD_FACTORY_TOTAL_PUT_GOODS_COUNT, 0);
  stonePut_ = GameHelper::GetPlayerPrefForInt(Keys::STONE_FACTORY_TOTAL_PUT_GOODS_COUNT, 0);
  FactoryModelDict.Clear();
  const std::string text = GameHelper::GetPlayerPrefForString(Keys::FACTORY_DATE, "");
  // With exceptions switched off, malformed text yields a discarded value instead of a throw, and
  // the dictionary stays empty. The ordered JSON type keeps the factories in the order they were
  // saved.
  const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return;
  for (auto it = json.begin(); it != json.end(); ++it) {
    const auto factory = FactoryModelFromJson(it.value());
    // Loading is all or nothing: if the third of three records cannot be read, the two already
    // stored are dropped as well. The put counts read above are kept.
    if (!factory) {
      FactoryModelDict.Clear();
      return;
    }
    FactoryModelDict[it.key()] = *factory;
  }
}

void ConstructionManager::Save() {
  Data().Save();
  // One JSON object keyed by factory id, the shape ReadFactories expects. The offline stamp is not
  // part of this pass; StoreOfflineTime writes it.
  nlohmann::ordered_json factories = nlohmann::ordered_json::object();
  for (const auto& [id, factory] : FactoryModelDict) factories[id] = ToJson(factory);
  GameHelper::SetPlayerPrefForString(Keys::FACTORY_DATE, factories.dump());
  GameHelper::SetPlayerPrefForInt(Keys::WOOD_FACTORY_TOTAL_PUT_GOODS_COUNT, woodPut_);
  GameHelper::SetPlayerPrefForInt(Keys::STONE_FACTORY_TOTAL_PUT_GOODS_COUNT, stonePut_);
}

// Only the two factories have a counter. Any other id reads as 0 here and is ignored by CountPut.
int ConstructionManager::TotalPut(std::string_view factoryID) const {
  if (factoryID == Keys::WOOD_FACTORY) return woodPut_;
  if (factoryID == Keys::STONE_FACTORY) return stonePut_;
  return 0;
}

void ConstructionManager::CountPut(std::string_view factoryID) {
  if (factoryID == Keys::WOOD_FACTORY) ++woodPut_;
  if (factoryID == Keys::STONE_FACTORY) ++stonePut_;
}

// Records, in whole seconds, the moment DealOnLineWork measures from. Each trip to the background
// overwrites the previous stamp.
void ConstructionManager::StoreOfflineTime() {
  GameHelper::SetPlayerPrefForInt(Keys::LATEST_CAL_OFFLINE_TS_KEY, BaseUtilities::GetTimeStampUnitSecond());
}

void ConstructionManager::DealOnLineWork() {
  const int32_t now = BaseUtilities::GetTimeStampUnitSecond();
  // Without a stored stamp the current time stands in, so the start and end passed to Elapsed are
  // equal and no absence is claimed.
  const int32_t last = GameHelper::GetPlayerPrefForInt(Keys::LATEST_CAL_OFFLINE_TS_KEY, now);
  const int32_t elapsed = OfflineProduction::Elapsed(last, now);
  // Stays 0 when the worker's available weapons do not include the axe.
  int axeLevel = 0;
  for (const WeaponLevelModel* weapon : AvailableWeaponLevelModels(Career::Worker))
    if (weapon->ID == "Ax") axeLevel = weapon->Level;
  // Worked out once and given in full to each built warehouse, not shared out: three built
  // warehouses receive three times this amount in total.
  const int32_t amount = OfflineProduction::WarehouseAmount(elapsed, axeLevel, PlayerLevel());
  for (WareHousePresenter* warehouse : GetAllBuiltWareHouse()) warehouse->IncreaseResource(amount);
  // The record is advanced whether or not its factory has a presenter. The cast gives null for an
  // absent presenter or one of another kind, and then only the refresh is skipped.
  for (auto& [id, factory] : FactoryModelDict) {
    OfflineProduction::RunFactory(factory, elapsed);
    // The piles and the board show what the time away made.
    if (auto* presenter = dynamic_cast<FactoryPresenter*>(GetConstructionPresenter(id)))
      presenter->OnRecordChanged();
  }
}

void ConstructionManager::AddConstructionPresenter(const std::string& consID, Construction& construction) {
  // An entry whose handle has gone empty counts as free, so a newly created presenter can take
  // over the id of one that is gone.
  if (engine::Handle<Construction>* held = ConstructionsDict.Find(consID); held && *held) return;
  ConstructionsDict[consID] = &construction;
}

// Null when the id was never registered. Callers test the result or pass it through dynamic_cast,
// which accepts null.
Construction* ConstructionManager::GetConstructionPresenter(std::string_view consID) const {
  const engine::Handle<Construction>* held = ConstructionsDict.Find(std::string(consID));
  return held ? held->Get() : nullptr;
}

void ConstructionManager::RefreshConsPresenter(std::string_view consID) {
  if (Construction* construction = GetConstructionPresenter(consID)) construction->RefreshState();
}

// Empty handles are left out, so every pointer in the list is set. They are raw pointers, so use
// the list at once rather than keep it.
std::vector<Construction*> ConstructionManager::AllConstructions() const {
  std::vector<Construction*> all;
  for (const auto& [id, held] : ConstructionsDict)
    if (held) all.push_back(held.Get());
  return all;
}

// A statue that is unknown, hidden or unbuilt has level -1 or 0 and still gives player level 1;
// statue level 4 gives 4.
int ConstructionManager::PlayerLevel() const {
  return std::max(1, ConsLevel(Keys::STATUE_ID));
}

// An unknown id and a model without a record both read as -1, the same as a hidden construction.
int ConstructionManager::ConsLevel(std::string_view consID) const {
  const ConstructionItemModel* model = Find(consID);
  return model && model->RestrictionModel ? model->RestrictionModel->UnlockedLevel : -1;
}

int ConstructionManager::ConsLevel(ConsType type) const {
  const std::string id = ConsID(type);
  return id.empty() ? -1 : ConsLevel(id);
}

// A career without a house gives 0, while a career whose house is still hidden gives -1, so
// callers must expect both.
int ConstructionManager::CareerConsLevel(Career career) const {
  const std::string id = ConsID(career);
  return id.empty() ? 0 : ConsLevel(id);
}

// Only types with a single fixed id are mapped. The empty result means "no id", and the level
// lookups test for it before searching.
std::string ConstructionManager::ConsID(ConsType type) {
  switch (type) {
    case ConsType::Statue:
      return Keys::STATUE_ID;
    case ConsType::WarriorHouse:
      return Keys::WARRIOR_HOUSE_ID;
    case ConsType::HunterHouse:
      return Keys::HUNTER_HOUSE_ID;
    case ConsType::WorkerHouse:
      return Keys::WORKER_HOUSE_ID;
    default:
      return {};
  }
}

// Relies on each career having the same numeric value as its house in ConsType, so the two enums
// must be changed together. The check through ConsToCareerType keeps a value that matches some
// other type, such as the statue, from returning that type's id.
std::string ConstructionManager::ConsID(Career career) {
  return ConsToCareerType(static_cast<ConsType>(career)) == Career::None
             ? std::string()
             : ConsID(static_cast<ConsType>(career));
}

Career ConstructionManager::ConsToCareerType(ConsType type) {
  return IsCareerHouse(type) ? static_cast<Career>(type) : Career::None;
}

std::vector<const WeaponLevelModel*> ConstructionManager::AvailableWeaponLevelModels(Career career) const {
  return Data().AvailableWeaponLevelModels(career);
}

std::vector<std::pair<std::string, int>> ConstructionManager::AllWeapons(Career career) const {
  return Data().AllWeapons(career);
}

// Works once per construction: any status other than NotDisplayed is refused, so a repeated reveal
// cannot reset a level to 0.
bool ConstructionManager::TryChangeDisplayEnable(std::string_view consID) {
  ConstructionItemModel* model = Find(consID);
  if (!model || !model->RestrictionModel || model->CurrentConsStatus() != Status::NotDisplayed) return false;
  ConstructionRestrictionModel& record = *model->RestrictionModel;
  record.UnlockedLevel = 0;
  const GoodsPrice* price = model->BuildPrice();
  // A goods type counts as paid when it is listed in CostGoodTypeDict; amounts are not compared.
  // With two types in the price and one listed, the construction stays at level 0; with both
  // listed it goes to 1.
  const bool allListed = price && std::all_of(price->begin(), price->end(), [&](const auto& entry) {
                           return record.CostGoodTypeDict && record.CostGoodTypeDict->Contains(entry.first);
                         });
  // The null test must come first because the next one dereferences the price. A construction
  // built this way also gets its interaction switched on here, a flag TryUnlock leaves alone.
  if (!price || price->Empty() || allListed) {
    record.UnlockedLevel = 1;
    record.InteractionTriggerEnable = true;
  }
  // Comes after the level is settled, so the presenter goes straight to the final state and does
  // not show the interim 0.
  RefreshConsPresenter(model->MetaModel.ID);
  return true;
}

// Dereferences the record without a test, relying on an Unlocked status implying that one exists.
// Only the info trigger is refreshed, since the level does not change.
bool ConstructionManager::TryChangeInteractionEnable(std::string_view consID) {
  ConstructionItemModel* model = Find(consID);
  if (!model || model->CurrentConsStatus() != Status::Unlocked) return false;
  model->RestrictionModel->InteractionTriggerEnable = true;
  if (Construction* construction = GetConstructionPresenter(consID)) construction->RefreshInfoTriggerState();
  return true;
}

bool ConstructionManager::TryUnlock(ConstructionItemModel& model) {
  // Already built counts as success, so calling again is harmless and repeats neither the weapon
  // unlock nor its events.
  if (model.CurrentConsStatus() == Status::Unlocked) return true;
  if (!model.RestrictionModel) model.RestrictionModel.emplace();
  ConstructionRestrictionModel& record = *model.RestrictionModel;
  const GoodsPrice* price = model.BuildPrice();
  if (!price || price->Empty()) {
    record.UnlockedLevel = 1;
    return true;
  }
  // One unlisted goods type is enough to refuse, and the level has not been touched by then. On
  // success the presenter is not refreshed here; that is up to the caller.
  for (const auto& [type, amount] : *price)
    if (!record.CostGoodTypeDict || !record.CostGoodTypeDict->Contains(type)) return false;
  record.UnlockedLevel = 1;
  UnlockCareerWeapon(model.MetaModel.ConsType, 1, true);
  return true;
}

void ConstructionManager::UnlockCareerWeapon(ConsType type, int houseLevel, bool sendEvents) {
  if (!IsCareerHouse(type)) return;
  // Looks up the career first, then the house level, to find the weapon granted. Many levels may
  // grant none, in which case nothing changes.
  const WeaponLevelDict* weapons = Data().CareerLevelUnlockWeaponDict.Find(ConsToCareerType(type));
  const std::string* weapon = weapons ? weapons->Find(houseLevel) : nullptr;
  if (!weapon || weapon->empty()) return;
  // Indexing adds the weapon if it is missing. The maximum lifts a negative level to 0 but never
  // lowers one: -1 becomes 0, and 3 stays 3.
  int& level = Data().UnlockedWeaponDict[*weapon];
  level = std::max(level, 0);
  if (PlayerPresenter* player = CurrentPlayer()) player->Career().ArmIfCareerWeaponMissing();
  // TryUnlock asks for the events at the first build, while TryUpgrade does not.
  if (!sendEvents) return;
  const std::string event = "get_new_weapon_" + *weapon;
  Tracker::SendAFOnce(event);
  Tracker::SendFacebookOnce(event);
  const std::string achievement = "weapon_" + *weapon;
  Tracker::SendFirebaseAnalyticsOnce([] { return std::string("unlock_achievement"); },
                                     [achievement] {
                                       return nlohmann::ordered_json{{"achievement_id", achievement}};
                                     });
}

bool ConstructionManager::TryUpgrade(ConstructionItemModel& model, int targetLevel, bool byAd) {
  if (model.CurrentConsStatus() != Status::Unlocked) return false;
  const GoodsPrice* price = model.MetaModel.RequireGoodTypesDict.Find(targetLevel);
  // Levels rise one at a time: from 2, a target of 3 passes and 4 is refused. A level without a
  // price is refused too, which caps the construction at its last priced level. These checks
  // precede Pay, so a refused target costs nothing.
  if (targetLevel != model.CurrentLevel() + 1 || !price) return false;
  if (!Pay(*price, byAd, IsBlueprint, "cons_upgrade")) return false;
  model.RestrictionModel->UnlockedLevel = targetLevel;
  UnlockCareerWeapon(model.MetaModel.ConsType, targetLevel, false);
  // The statue's level doubles as the player level, so its upgrades are also reported as levels
  // reached.
  if (model.MetaModel.ConsType == ConsType::Statue) {
    Tracker::SendAFOnce("level_" + std::to_string(targetLevel) + "_reached");
    Tracker::SendFacebookOnce("fb_mobile_level_achieved", {{"fb_level", targetLevel}});
    Tracker::SendFirebaseAnalyticsOnce(
        [targetLevel] { return "level_up_" + std::to_string(targetLevel); },
        [targetLevel] {
          return nlohmann::ordered_json{{"character", "statue"}, {"level", targetLevel}};
        });
  }
  Tracker::Send("building", "upgrade", "done", std::nullopt,
                nlohmann::ordered_json{{"id", model.MetaModel.ID}, {"level", targetLevel}});
  return true;
}

bool ConstructionManager::TryUpgrade(const std::string& weaponID, int targetLevel, bool byAd) {
  int* level = Data().UnlockedWeaponDict.Find(weaponID);
  const WeaponBuildLevelDict* builds = Data().WeaponBuildDict.Find(weaponID);
  const WeaponBuildModel* build = builds ? builds->Find(targetLevel) : nullptr;
  // The weapon must already be in the unlocked dictionary. UnlockCareerWeapon raises it to at
  // least 0, so a weapon at 0 takes 1 as its first target.
  if (!level || targetLevel != *level + 1 || !build) return false;
  if (!Pay(build->RequireGoodTypesDict, byAd, IsWeaponStone, "weapon_upgrade")) return false;
  *level = targetLevel;
  const std::string event = "update_weapon_" + weaponID + "_to_" + std::to_string(targetLevel);
  Tracker::SendAFOnce(event);
  Tracker::SendFacebookOnce(event);
  return true;
}

std::vector<WareHousePresenter*> ConstructionManager::GetAllBuiltWareHouse() const {
  std::vector<WareHousePresenter*> built;
  for (const auto& [id, held] : ConstructionsDict) {
    auto* warehouse = dynamic_cast<WareHousePresenter*>(held.Get());
    // Both the presenter's class and the id prefix must match; an empty handle fails the cast and
    // is skipped.
    if (!warehouse || !id.starts_with("WareHouse")) continue;
    const WarehouseStorageModel* storage = warehouse->StorageModel();
    if (storage && storage->CurrentBuildingStatus == WarehouseStorageModel::BuildingStatus::Built)
      built.push_back(warehouse);
  }
  return built;
}

bool ConstructionManager::WareHouseNpcIsShowing(std::string_view consID) const {
  auto* warehouse = dynamic_cast<WareHousePresenter*>(GetConstructionPresenter(consID));
  const WarehouseStorageModel* storage = warehouse ? warehouse->StorageModel() : nullptr;
  // Any status but NotShowing counts, so this holds while the NPC waits for an invite and also
  // once the warehouse is built.
  return storage && storage->CurrentBuildingStatus != WarehouseStorageModel::BuildingStatus::NotShowing;
}

void ConstructionManager::CreatNpc(std::string_view consID) {
  // The stored status changes before GenNPC runs, and it changes even when no presenter is
  // registered.
  if (WarehouseStorageModel* storage = Data().WarehouseStorageDict.Find(std::string(consID)))
    storage->TryChangeBuildStatus(WarehouseStorageModel::BuildingStatus::WaitingForInvite);
  if (auto* warehouse = dynamic_cast<WareHousePresenter*>(GetConstructionPresenter(consID)))
    warehouse->GenNPC();
}

void ConstructionManager::CollectAllWareHouseResource() {
  for (WareHousePresenter* warehouse : GetAllBuiltWareHouse()) warehouse->CollectResource();
}

// A factor: level 3 gives 1.15. Clamping turns the -1 of a hidden sculpture into 0, which leaves
// the factor at 1 instead of dropping it to 0.95.
float ConstructionManager::AttackBonus() const {
  return 1.0f + 0.05f * static_cast<float>(std::max(0, ConsLevel(Keys::ATTACK_SCULPTURE)));
}

// Same scheme with a larger step: level 3 gives 1.3.
float ConstructionManager::TreeBonus() const {
  return 1.0f + 0.1f * static_cast<float>(std::max(0, ConsLevel(Keys::TREE_SCULPTURE)));
}

// Starts from 0, unlike the two factors above: level 3 gives 1.5, and an unbuilt sculpture gives
// 0.
float ConstructionManager::MovementSpeedBonus() const {
  return 0.5f * static_cast<float>(std::max(0, ConsLevel(Keys::MOVE_SPEED_SCULPTURE)));
}

int ConstructionManager::GetSculpturePutCount(GoodsType debris) const {
  const char* id = debris == GoodsType::AttackSculptureDebris          ? Keys::ATTACK_SCULPTURE
                   : debris == GoodsType::TreeSculptureDebris          ? Keys::TREE_SCULPTURE
                   : debris == GoodsType::MovementSpeedSculptureDebris ? Keys::MOVE_SPEED_SCULPTURE
                                                                       : nullptr;
  // Goods other than the three debris types have no sculpture, so they return 0 without a lookup.
  const ConstructionItemModel* model = id ? Find(id) : nullptr;
  return model ? model->PaidCount(debris) : 0;
}
