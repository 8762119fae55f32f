/*
 * Loads and stores the best wave through PlayerPrefs, keeps a handle to the scene's trial, and
 * derives a run's starting wave from the best.
 */
#include "progression/trial/EndlessTrialManager.h"

#include "foundation/PlayerPrefs.h"
#include "progression/trial/EndlessTrial.h"

void EndlessTrialManager::Awake() {
  HistoryBestWaveIndex = PlayerPrefs::GetInt(Keys::ENDLESS_TRIAL_SAVED_KEY, 0);
}

void EndlessTrialManager::Save() {
  PlayerPrefs::SetInt(Keys::ENDLESS_TRIAL_SAVED_KEY, HistoryBestWaveIndex);
}

EndlessTrial* EndlessTrialManager::GetEndlessTrial() const {
  return endlessTrial_.Get();
}

void EndlessTrialManager::SetEndlessTrial(EndlessTrial* trial) {
  endlessTrial_ = trial;
}

int EndlessTrialManager::StartWaveFor(int best) {
  if (best <= 10) return 1;
  // A best of 23 gives 23 - 3 - 9 = 11.
  return best - ((best - 10) % 5) - 9;
}
