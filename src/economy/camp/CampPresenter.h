#pragma once
#include "data/CampSo.h"
#include "engine/scene/Component.h"

// A closed camp of the island.
class CampPresenter : public engine::Component {
 public:
  // The data of the camp's current level.
  CampSo campSo;
};
