#pragma once
#include <string>

#include "data/ObstacleSO.h"

// One obstacle's state for the run: its HP, and when a broken one may come back.
struct ObstacleModel {
  std::string InstanceID;
  const ObstacleSO* MetaModel = nullptr;
  float HP = 0;
  // Game seconds.
  double RefreshTime = 0;

  void Reborn() { HP = MetaModel->MaxHP; }
};
