#pragma once
#include <string_view>

class CampPresenter;

// The closed camps of the island.
class CampManager {
 public:
  // The camp registered under the id; null for an id it does not hold.
  CampPresenter* GetCamp(std::string_view campID) const;
};
