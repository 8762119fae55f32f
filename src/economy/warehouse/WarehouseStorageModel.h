#pragma once
#include <optional>
#include <string>

#include <boost/describe/enum.hpp>
#include <nlohmann/json_fwd.hpp>

#include "data/GoodsType.h"

// The content of one warehouse and how far its worker has come.
struct WarehouseStorageModel {
  enum class BuildStatus {
    NotShowing = 0,
    WaitingForInvite = 1,
    FollowPlayer = 2,
    WaitingToBuild = 3,
    Built = 4
  };

  std::string WarehouseID;
  GoodsType CurrentGoodsType = GoodsType::Wood;
  int CurrentStorage = 0;
  BuildStatus CurrentBuildStatus = BuildStatus::NotShowing;

  // Moves the status forward to `status`; never backwards. True when it changed.
  bool TryChangeBuildStatus(BuildStatus status);

  bool operator==(const WarehouseStorageModel&) const = default;
};
BOOST_DESCRIBE_ENUM(WarehouseStorageModel::BuildStatus, NotShowing, WaitingForInvite, FollowPlayer,
                    WaitingToBuild, Built)

// {"w_id": id, "c_g_t": goods number, "c_s": amount, "bs": status number}.
nlohmann::ordered_json ToJson(const WarehouseStorageModel& model);
std::optional<WarehouseStorageModel> WarehouseStorageModelFromJson(const nlohmann::ordered_json& json);
