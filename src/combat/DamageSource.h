#pragma once
#include <string>

#include "combat/Debuff.h"
#include "engine/core/Handle.h"
#include "engine/scene/Object.h"

// Who dealt a hit and what it carries. Copied by value: a shot in flight keeps its own.
struct DamageSource {
  DamageSource() = default;
  DamageSource(engine::Object* attacker, Debuff debuffModel, int attackerWeaponLevel, int attackerLevel,
               std::string attackerAreaID)
      : transform(attacker),
        debuff(debuffModel),
        weaponLevel(attackerWeaponLevel),
        creatureLevel(attackerLevel),
        areaID(std::move(attackerAreaID)) {}

  // The attacker; none once it is gone. Its position gives the knock-back, its tag the side.
  engine::Handle<engine::Object> transform;
  Debuff debuff;
  int weaponLevel = 0;
  int creatureLevel = 0;
  std::string areaID;
};
