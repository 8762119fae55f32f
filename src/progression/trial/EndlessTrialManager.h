#pragma once

// The endless trial: its scene object and the best wave ever reached.
class EndlessTrialManager {
 public:
  // The load step, run by the root after the arenas load.
  void Awake();
  void Save();
};
