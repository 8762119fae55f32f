#pragma once
#include <optional>
#include <string>

#include <boost/describe/enum.hpp>
#include <nlohmann/json_fwd.hpp>

#include "data/GoodsType.h"

// The content of one warehouse and how far its worker has come. One record per warehouse id,
// shared by everyone who reads or changes it.
struct WarehouseStorageModel {
  enum class BuildingStatus {
    NotShowing = 0,
    WaitingForInvite = 1,
    FollowPlayer = 2,
    WaitingToBuild = 3,
    Built = 4
  };

  std::string WarehouseID;
  GoodsType CurrentGoodsType = GoodsType::Wood;
  int CurrentStorage = 0;
  BuildingStatus CurrentBuildingStatus = BuildingStatus::NotShowing;

  // The warehouse construction's saved level; -1 without a saved state.
  int Level() const;
  // The capacity table's entry for the level, 0 when it has none.
  int MaxStorage() const;
  bool IsMaxLevel() const;
  static int CapacityAt(int level);
  // Entries of the capacity table: the highest level.
  static int MaxLevel();

  // Stores up to the capacity; false when already full or for a count below 1.
  bool Increase(int count);
  // Takes up to what is held and answers the amount taken.
  int TakeOut(int count);
  // Moves the status forward to `status`; never backwards. True when it changed.
  bool TryChangeBuildStatus(BuildingStatus status);

  bool operator==(const WarehouseStorageModel&) const = default;
};
BOOST_DESCRIBE_ENUM(WarehouseStorageModel::BuildingStatus, NotShowing, WaitingForInvite, FollowPlayer,
                    WaitingToBuild, Built)

// {"w_id": id, "c_g_t": goods number, "c_s": amount, "bs": status number, "IsMaxLevel": bool}.
nlohmann::ordered_json ToJson(const WarehouseStorageModel& model);
// Missing members but the id keep their defaults and "IsMaxLevel" is ignored; none without an id
// or for a member of the wrong kind.
std::optional<WarehouseStorageModel> WarehouseStorageModelFromJson(const nlohmann::ordered_json& json);
