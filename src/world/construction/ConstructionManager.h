#pragma once

// The constructions of the island: their levels and what they unlock.
class ConstructionManager {
 public:
  // The player level everywhere: the statue's level, at least 1.
  int PlayerLevel() const { return statueLevel_ < 1 ? 1 : statueLevel_; }

 private:
  int statueLevel_ = 0;
};
