#pragma once
#include <string>

#include <boost/describe/class.hpp>

// The definition of a creature, the base of the player's and the enemies' records.
struct CreatureSO {
  float MaxHP = 0;
  // Units per second.
  float MovementSpeed = 0;
  // The creature template's id; creature pools are keyed by it.
  std::string PrefabName;
};
BOOST_DESCRIBE_STRUCT(CreatureSO, (), (MaxHP, MovementSpeed, PrefabName))
