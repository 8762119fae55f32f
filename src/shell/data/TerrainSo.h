#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/GroundLocationMetaModel.h"
#include "data/TerrainLocationInfoModel.h"
#include "engine/core/OrderedMap.h"

// Row -> the objects placed on the cell of that row.
using GroundZLocationMetaModelDict = engine::OrderedMap<int, GroundLocationMetaModel>;

// The island's enemy locations by id, and its placed objects cell by cell (column, then row).
struct TerrainSo {
  engine::OrderedMap<std::string, TerrainLocationInfoModel> EnemyLocationModels;
  engine::OrderedMap<int, GroundZLocationMetaModelDict> GridRelatedLocationModelDict;

  // Nothing when the column or the row is missing.
  const GroundLocationMetaModel* GetLocationMetaModel(int x, int z) const {
    const GroundZLocationMetaModelDict* column = GridRelatedLocationModelDict.Find(x);
    return column ? column->Find(z) : nullptr;
  }

  // Files one placed object under the ground cell of its position, after the cell's earlier
  // objects. Its instance id is made from the meta id and the position, so it stays the same
  // while the object stays where it is; a second object of the same kind on the same spot gets
  // a numbered id, which is returned.
  std::string AddPlacement(const std::string& metaId, DynamicLoadingType type, engine::Vec3 position,
                           engine::Quat rotation);
};
BOOST_DESCRIBE_STRUCT(TerrainSo, (), (EnemyLocationModels, GridRelatedLocationModelDict))
