#pragma once
#include "world/terrain/IDynamicLoading.h"

// Keeps the mimics, streamed with the ground cells, and which of them were opened.
class MimicManager : public IDynamicLoading {
 public:
  // Load step, run by the terrain manager when the root loads.
  void Awake();
  void Save();
  void OnEnterView(const BuildingInfoModel& infoModel) override;
  void OnExitView(const BuildingInfoModel& infoModel) override;
};
