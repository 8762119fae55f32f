#include "progression/tomb/TombManager.h"

void TombManager::OnEnterView(const BuildingInfoModel&) {}

void TombManager::OnExitView(const BuildingInfoModel&) {}
