#pragma once
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "data/ConstructionMetaModel.h"
#include "data/ConstructionRestrictionModel.h"

// One construction: its static data, and the saved progress attached to it at load.
struct ConstructionItemModel {
  enum class ConsStatus { NotDisplayed = 0, TriggerEnabled = 1, Unlocked = 2 };

  ConstructionMetaModel MetaModel;
  // Attached at load; absent only before that.
  std::optional<ConstructionRestrictionModel> RestrictionModel;

  ConsStatus CurrentConsStatus() const;
  int CurrentLevel() const;
  // The model of the current level: the last entry of PrefabStrDict at or below it; empty when none.
  std::string PrefabName() const;
  // The level-1 price, or none.
  const GoodsPrice* BuildPrice() const { return MetaModel.RequireGoodTypesDict.Find(1); }
  // What is already paid of a goods type towards level 1.
  int PaidCount(GoodsType type) const;
};
BOOST_DESCRIBE_STRUCT(ConstructionItemModel, (), (MetaModel))
BOOST_DESCRIBE_ENUM(ConstructionItemModel::ConsStatus, NotDisplayed, TriggerEnabled, Unlocked)
