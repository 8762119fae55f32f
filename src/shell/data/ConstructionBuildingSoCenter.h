#pragma once
#include <string>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/ConstructionItemModel.h"
#include "data/WeaponBuildModel.h"
#include "economy/warehouse/WarehouseStorageModel.h"
#include "engine/core/OrderedMap.h"
#include "shell/GameConstant.h"

struct WeaponLevelModel;

// Every construction by id, the weapons each career house unlocks, the weapons' build tables and
// the warehouses' capacity by level. While the game runs it also carries the player's progress:
// each construction's record, the unlocked weapons and the warehouses' content.
struct ConstructionBuildingSoCenter {
  struct Keys {
    static constexpr const char* RESTRICTION_MODEL_KEY = "QK.VW.CBS.RMK";
    static constexpr const char* UNLOCKED_WEAPON_DICT_KEY = "QK.VW.CBS.UWDK";
    static constexpr const char* WAREHOUSE_STORAGE_KEY = "QK.VW.CBS.WSK";
  };
  using RestrictionDict = engine::OrderedMap<std::string, ConstructionRestrictionModel>;
  using WeaponLevels = engine::OrderedMap<std::string, int>;
  using WarehouseDict = engine::OrderedMap<std::string, WarehouseStorageModel>;

  engine::OrderedMap<std::string, ConstructionItemModel> ConstructionItemModelDict;
  engine::OrderedMap<GameConstant::CareerType, WeaponLevelDict> CareerLevelUnlockWeaponDict;
  engine::OrderedMap<std::string, WeaponBuildLevelDict> WeaponBuildDict;
  engine::OrderedMap<int, int> WarehouseStorageMetaDict;

  // Progress, attached by ReadSavedData.
  WarehouseDict WarehouseStorageDict;
  WeaponLevels UnlockedWeaponDict;

  // Attaches the stored progress to every construction; stored records of unknown ids are dropped.
  void ReadSavedData();
  // Writes the three stored values; false when one could not be written (those before it stay).
  bool Save() const;

  // Each an empty map (the warehouses: the seven defaults) when absent, unreadable or empty.
  static RestrictionDict SavedRestrictionModels();
  static WeaponLevels SavedUnlockedWeaponDict();
  static WarehouseDict SavedWareHouseStorageDict();
  static WarehouseDict DefaultWareHouseStorageDict();

  // The career's unlocked weapons at their levels; for None only empty hands.
  std::vector<const WeaponLevelModel*> AvailableWeaponLevelModels(GameConstant::CareerType career) const;
  std::vector<std::string> AvailableWeaponIDs(GameConstant::CareerType career) const;
  // Every weapon of the career in order, with its level or -1 while locked.
  std::vector<std::pair<std::string, int>> AllWeapons(GameConstant::CareerType career) const;
};
BOOST_DESCRIBE_STRUCT(ConstructionBuildingSoCenter, (),
                      (ConstructionItemModelDict, CareerLevelUnlockWeaponDict, WeaponBuildDict,
                       WarehouseStorageMetaDict))
