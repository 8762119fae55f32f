#include "progression/trial/EndlessTrialManager.h"

void EndlessTrialManager::Awake() {}

void EndlessTrialManager::Save() {}
