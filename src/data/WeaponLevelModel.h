#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "shell/GameConstant.h"

// One weapon at one level; stored under ID + "_" + Level.
struct WeaponLevelModel {
  // The basic weapon id, the same for every level of the weapon.
  std::string ID;
  // The weapon object template's id.
  std::string Prefab;
  // Counted from 0, the level a weapon has when unlocked.
  int Level = 0;
  std::string NameKey;
  std::string DescKey;
  GameConstant::WeaponType WeaponType = GameConstant::WeaponType::Unarmed;
  float BaseDamage = 0;
  // Attacks per second.
  float BaseAttackSpeed = 1;
  float UIDamage = 0;
  float UIAttackSpeed = 0;
  float CombatValue = 0;

  // Bows, crossbows, guns and the axe fight from a distance; everything else up close.
  bool IsMelee() const;
};
BOOST_DESCRIBE_STRUCT(WeaponLevelModel, (),
                      (ID, Prefab, Level, NameKey, DescKey, WeaponType, BaseDamage, BaseAttackSpeed, UIDamage,
                       UIAttackSpeed, CombatValue))
