#pragma once
#include "world/terrain/IDynamicLoading.h"

// Keeps the relic digs, streamed with the ground cells, and which of them were dug.
class RelicManager : public IDynamicLoading {
 public:
  // Load step, run by the terrain manager when the root loads.
  void Awake();
  void Save();
  void OnEnterView(const BuildingInfoModel& infoModel) override;
  void OnExitView(const BuildingInfoModel& infoModel) override;
};
