#pragma once
#include "data/CampSo.h"
#include "engine/scene/Component.h"

// A closed camp of the island.
class CampPresenter : public engine::Component {
 public:
  // The data of the camp's current level.
  CampSo campSo;
  // Enemies of this level gone from the camp's area, killed or cleared.
  int ClearEnemyCount = 0;
};
