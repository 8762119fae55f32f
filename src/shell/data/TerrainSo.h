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
};
BOOST_DESCRIBE_STRUCT(TerrainSo, (), (EnemyLocationModels, GridRelatedLocationModelDict))
