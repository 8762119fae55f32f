#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "combat/skill/SkillAbility.h"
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
  SkillAbility NormalAttackAbility;
  // No segments: the weapon has no master stroke.
  SkillAbility MasterStrokeAbility;
  float UIDamage = 0;
  float UIAttackSpeed = 0;
  float CombatValue = 0;

  // Bows, crossbows, guns and the axe fight from a distance; everything else up close.
  bool IsMelee() const;
  // The level, but at most 3.
  static int GetMotionIndex(int level) { return level < 3 ? level : 3; }
};
BOOST_DESCRIBE_STRUCT(WeaponLevelModel, (),
                      (ID, Prefab, Level, NameKey, DescKey, WeaponType, BaseDamage, BaseAttackSpeed,
                       NormalAttackAbility, MasterStrokeAbility, UIDamage, UIAttackSpeed, CombatValue))
