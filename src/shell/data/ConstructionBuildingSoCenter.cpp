/*
 * Moves the player's building progress between the in-memory tables and three JSON texts in the
 * player preferences, and works out which weapons a career can use. ReadSavedData needs the
 * construction table filled first, because it walks that table and looks each id up in the stored
 * records. Save writes the same three keys that the static readers parse. The weapon queries join
 * the career's unlock list with the unlocked levels and build tables, so they reflect stored
 * progress only after ReadSavedData.
 */
#include "shell/data/ConstructionBuildingSoCenter.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/JsonInt32.h"
#include "shell/data/SOCenter.h"
#include "shell/helper/GameHelper.h"

namespace {

using Json = nlohmann::ordered_json;

// An object with at least one entry, or nothing.
std::optional<Json> StoredObject(const char* key) {
  const std::string text = GameHelper::GetPlayerPrefForString(key, "");
  if (text.empty()) return std::nullopt;
  // With exceptions turned off, malformed text gives a discarded value instead of throwing, so the
  // next line can treat it like a missing key.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object() || json.empty()) return std::nullopt;
  return json;
}

bool WriteObject(const char* key, const Json& json) {
  const std::string text = json.dump();
  if (text.empty()) return false;
  GameHelper::SetPlayerPrefForString(key, text);
  return true;
}

}  // namespace

void ConstructionBuildingSoCenter::ReadSavedData() {
  const RestrictionDict stored = SavedRestrictionModels();
  for (auto& [id, item] : ConstructionItemModelDict) {
    if (const ConstructionRestrictionModel* saved = stored.Find(id)) {
      item.RestrictionModel = *saved;
    } else {
      // Without a stored record, a construction marked AutoUnlocked starts at 1 and any other at
      // -1.
      item.RestrictionModel = ConstructionRestrictionModel{item.MetaModel.AutoUnlocked ? 1 : -1, false, {}};
    }
  }
  UnlockedWeaponDict = SavedUnlockedWeaponDict();
  WarehouseStorageDict = SavedWareHouseStorageDict();
}

// The three values are written one after another, and the first failure ends the run. Serialising
// can throw, for example on a string that is not valid UTF-8; the catch turns that into a logged
// false.
bool ConstructionBuildingSoCenter::Save() const {
  try {
    Json restrictions = Json::object();
    for (const auto& [id, item] : ConstructionItemModelDict)
      if (item.RestrictionModel) restrictions[id] = ToJson(*item.RestrictionModel);
    if (!WriteObject(Keys::RESTRICTION_MODEL_KEY, restrictions)) return false;

    Json weapons = Json::object();
    for (const auto& [id, level] : UnlockedWeaponDict) weapons[id] = level;
    if (!WriteObject(Keys::UNLOCKED_WEAPON_DICT_KEY, weapons)) return false;

    // An empty map is stored as {}, which StoredObject reports as nothing, so it is read back as
    // the default warehouses.
    Json warehouses = Json::object();
    for (const auto& [id, storage] : WarehouseStorageDict) warehouses[id] = ToJson(storage);
    return WriteObject(Keys::WAREHOUSE_STORAGE_KEY, warehouses);
  } catch (const std::exception& e) {
    engine::LogError("Save BuildingManager Exception {}", e.what());
    return false;
  }
}

ConstructionBuildingSoCenter::RestrictionDict ConstructionBuildingSoCenter::SavedRestrictionModels() {
  RestrictionDict records;
  const auto json = StoredObject(Keys::RESTRICTION_MODEL_KEY);
  if (!json) return records;
  for (auto it = json->begin(); it != json->end(); ++it) {
    const auto record = RestrictionModelFromJson(it.value());
    // One unreadable record discards the whole set, so ReadSavedData then gives every construction
    // its starting record.
    if (!record) return {};
    records[it.key()] = *record;
  }
  return records;
}

ConstructionBuildingSoCenter::WeaponLevels ConstructionBuildingSoCenter::SavedUnlockedWeaponDict() {
  WeaponLevels levels;
  const auto json = StoredObject(Keys::UNLOCKED_WEAPON_DICT_KEY);
  if (!json) return levels;
  for (auto it = json->begin(); it != json->end(); ++it) {
    const auto level = JsonInt32(it.value());
    if (!level) return {};
    levels[it.key()] = *level;
  }
  return levels;
}

ConstructionBuildingSoCenter::WarehouseDict ConstructionBuildingSoCenter::SavedWareHouseStorageDict() {
  const auto json = StoredObject(Keys::WAREHOUSE_STORAGE_KEY);
  if (!json) return DefaultWareHouseStorageDict();
  WarehouseDict warehouses;
  for (auto it = json->begin(); it != json->end(); ++it) {
    const auto record = WarehouseStorageModelFromJson(it.value());
    // A single bad record replaces all warehouses with the defaults; the ones already read are not
    // kept.
    if (!record) return DefaultWareHouseStorageDict();
    warehouses[it.key()] = *record;
  }
  return warehouses;
}

ConstructionBuildingSoCenter::WarehouseDict ConstructionBuildingSoCenter::DefaultWareHouseStorageDict() {
  WarehouseDict warehouses;
  const std::pair<const char*, GoodsType> kinds[] = {
      {"WareHouse_1", GoodsType::Wood},  {"WareHouse_2", GoodsType::Wood},  {"WareHouse_3", GoodsType::Stone},
      {"WareHouse_4", GoodsType::Stone}, {"WareHouse_5", GoodsType::Stone}, {"WareHouse_6", GoodsType::Wood},
      {"WareHouse_7", GoodsType::Wood}};
  for (const auto& [id, goods] : kinds) warehouses[id] = WarehouseStorageModel{id, goods, 0, {}};
  return warehouses;
}

std::vector<const WeaponLevelModel*> ConstructionBuildingSoCenter::AvailableWeaponLevelModels(
    GameConstant::CareerType career) const {
  const WeaponSoCenter& weapons = SOCenter::Instance().WeaponSoCenter();
  std::vector<const WeaponLevelModel*> models;
  // None is answered here with the one model Empty_0, since AvailableWeaponIDs returns no ids for
  // it.
  if (career == GameConstant::CareerType::None) {
    if (const WeaponLevelModel* empty = weapons.GetWeaponModel("Empty_0")) models.push_back(empty);
    return models;
  }
  for (const std::string& id : AvailableWeaponIDs(career))
    if (const WeaponLevelModel* model = weapons.GetWeaponModel(id)) models.push_back(model);
  return models;
}

std::vector<std::string> ConstructionBuildingSoCenter::AvailableWeaponIDs(
    GameConstant::CareerType career) const {
  std::vector<std::string> ids;
  const WeaponLevelDict* list = CareerLevelUnlockWeaponDict.Find(career);
  if (career == GameConstant::CareerType::None || !list) return ids;
  // The house level is not compared with anything; a weapon counts as unlocked when
  // UnlockedWeaponDict holds it.
  for (const auto& [houseLevel, weapon] : *list) {
    const int* level = UnlockedWeaponDict.Find(weapon);
    const WeaponBuildLevelDict* builds = WeaponBuildDict.Find(weapon);
    if (!level || !builds) continue;
    // The stored level picks the row of the weapon's build table: a weapon at level 2 yields the
    // WeaponID of entry 2, and is left out if there is no such entry.
    if (const WeaponBuildModel* build = builds->Find(*level)) ids.push_back(build->WeaponID);
  }
  return ids;
}

std::vector<std::pair<std::string, int>> ConstructionBuildingSoCenter::AllWeapons(
    GameConstant::CareerType career) const {
  std::vector<std::pair<std::string, int>> all;
  const WeaponLevelDict* list = CareerLevelUnlockWeaponDict.Find(career);
  if (!list) return all;
  // No build table is consulted, so a weapon that AvailableWeaponIDs skips for lack of one is
  // still listed here.
  for (const auto& [houseLevel, weapon] : *list) {
    const int* level = UnlockedWeaponDict.Find(weapon);
    all.emplace_back(weapon, level ? *level : -1);
  }
  return all;
}
