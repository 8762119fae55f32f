/*
 * Tells melee from ranged by exclusion, so a newly added type counts as melee.
 */
#include "data/WeaponLevelModel.h"

bool WeaponLevelModel::IsMelee() const {
  using Type = GameConstant::WeaponType;
  return WeaponType != Type::Bow && WeaponType != Type::Crossbow && WeaponType != Type::Gun &&
         WeaponType != Type::Ax;
}
