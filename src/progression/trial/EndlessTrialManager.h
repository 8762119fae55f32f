#pragma once
#include "engine/core/Handle.h"

class EndlessTrial;

// The endless trial: its scene object and the best wave ever reached.
class EndlessTrialManager {
 public:
  struct Keys {
    static constexpr const char* ENDLESS_TRIAL_SAVED_KEY = "QK.VW.ETM.ETSK";
  };

  // The load step, run by the root after the arenas load.
  void Awake();
  void Save();

  // The trial in the scene; none before it is created.
  EndlessTrial* GetEndlessTrial() const;
  void SetEndlessTrial(EndlessTrial* trial);
  int HistoryBestWaveIndex = 0;

  // Where a run starts after that best: 1 up to a best of 14, then every fifth wave,
  // ten or more below the best (15-19: 6, 20-24: 11, ...).
  static int StartWaveFor(int best);

 private:
  engine::Handle<EndlessTrial> endlessTrial_;
};
