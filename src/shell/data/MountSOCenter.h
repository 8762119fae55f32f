#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/MountSO.h"
#include "engine/core/OrderedMap.h"

// Every mount by id, in the order of the data.
struct MountSOCenter {
  engine::OrderedMap<std::string, MountSO> MountSODict;

  const MountSO* GetMountSO(const std::string& id) const { return MountSODict.Find(id); }
};
BOOST_DESCRIBE_STRUCT(MountSOCenter, (), (MountSODict))
