#include "progression/relic/RelicManager.h"

void RelicManager::OnEnterView(const BuildingInfoModel&) {}

void RelicManager::OnExitView(const BuildingInfoModel&) {}

void RelicManager::Awake() {}

void RelicManager::Save() {}
