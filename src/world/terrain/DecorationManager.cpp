/*
 * Takes a decoration from the terrain container when its instance enters view and gives it back on
 * exit, tracking the shown ones by instance id.
 */
#include "world/terrain/DecorationManager.h"

#include "data/BuildingInfoModel.h"
#include "engine/scene/Object.h"
#include "shell/data/Containers.h"
#include "world/terrain/TerrainContainer.h"

void DecorationManager::OnEnterView(const BuildingInfoModel& infoModel) {
  engine::Handle<engine::Object>& shown = activeDecorationDict_[infoModel.InstanceID];
  // The lookup above leaves an empty handle for a new id, and this fills it.
  if (!shown) shown = Containers::Instance()->GetTerrainContainer()->GetDecoration(infoModel.MetaID);
  // A second enter of a shown instance only moves it.
  shown->SetPositionAndRotation(infoModel.LocationInfo.Position, infoModel.LocationInfo.Rotation);
}

void DecorationManager::OnExitView(const BuildingInfoModel& infoModel) {
  const auto it = activeDecorationDict_.find(infoModel.InstanceID);
  if (it == activeDecorationDict_.end()) return;
  // An object destroyed while shown has nothing to give back, but its entry still goes.
  if (engine::Object* decoration = it->second.Get()) {
    Containers::Instance()->GetTerrainContainer()->ReturnDecoration(*decoration);
  }
  activeDecorationDict_.erase(it);
}
