#pragma once
#include <boost/describe/enum.hpp>

// The kind of a construction; the numbers are stored in data.
enum class ConsType {
  Statue = 0,
  WarriorHouse = 1,
  HunterHouse = 2,
  WorkerHouse = 3,
  WareHouse = 4,
  Shop = 5,
  MountFence = 6,
  Bridge = 7,
  WrapPortal = 8,
  Factory = 9,
  Sculpture = 10,
};
BOOST_DESCRIBE_ENUM(ConsType, Statue, WarriorHouse, HunterHouse, WorkerHouse, WareHouse, Shop, MountFence,
                    Bridge, WrapPortal, Factory, Sculpture)
