#include "progression/mimic/MimicManager.h"

void MimicManager::OnEnterView(const BuildingInfoModel&) {}

void MimicManager::OnExitView(const BuildingInfoModel&) {}

void MimicManager::Awake() {}

void MimicManager::Save() {}
