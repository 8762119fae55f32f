#pragma once
#include "world/terrain/IDynamicLoading.h"

// Keeps the tombs, streamed with the ground cells.
class TombManager : public IDynamicLoading {
 public:
  void OnEnterView(const BuildingInfoModel& infoModel) override;
  void OnExitView(const BuildingInfoModel& infoModel) override;
};
