/*
 * Files placed objects under their ground cell and gives each an id that is unique within that
 * cell.
 */
#include "shell/data/TerrainSo.h"

#include <fmt/format.h>

#include "world/terrain/GroundCellManager.h"

std::string TerrainSo::AddPlacement(const std::string& metaId, DynamicLoadingType type, engine::Vec3 position,
                                    engine::Quat rotation) {
  const Index2 index = GroundCellManager::PosToIndex(position);
  GroundLocationMetaModel& cell = GridRelatedLocationModelDict[index.X][index.Y];
  cell.GroundIndex = index;
  const std::string spot = fmt::format("{}@{:.2f},{:.2f}", metaId, position.x, position.z);
  std::string id = spot;
  // The first object gets the bare spot as its id, the next "#2", then "#3". Positions are written
  // to two decimals, so objects closer than that can share a spot.
  for (int n = 2; cell.DynamicBuildInfoModelDict.Contains(id); ++n) id = fmt::format("{}#{}", spot, n);
  cell.DynamicBuildInfoModelDict.Set(id, {id, metaId, type, {position, rotation}});
  return id;
}
