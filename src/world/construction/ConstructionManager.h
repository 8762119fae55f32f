#pragma once
#include <string_view>

// The constructions of the island: their levels and what they unlock.
class ConstructionManager {
 public:
  // The player level everywhere: the statue's level, at least 1.
  int PlayerLevel() const { return statueLevel_ < 1 ? 1 : statueLevel_; }
  // A construction's level by id: -1 hidden, 0 waiting to be built, 1 built, more once upgraded.
  int ConsLevel(std::string_view consId) const { return consId == "Statue" ? statueLevel_ : -1; }

 private:
  int statueLevel_ = 0;
};
