#pragma once
#include <vector>

#include "combat/skill/SkillSegment.h"
#include "combat/skill/SkillTriggeringSegment.h"
#include "data/CreatureSO.h"
#include "data/LootModel.h"

// The definition of an enemy; its level-1 MaxHP and damage are what levels scale.
struct EnemySO : CreatureSO {
  // Dropped when spawned by a camp, arena, tower or trial; OpenCampLoots by an open camp.
  std::vector<LootModel> CampLoots;
  std::vector<LootModel> OpenCampLoots;
  // Horizontal reach of the normal attack.
  float AttackRange = 1.5f;
  // Normal attacks per second.
  float BaseAttackSpeed = 1;
  // Fired by the attack clip's "Fire" keys "0_i".
  std::vector<SkillSegment> SkillSegments;
  // Special skills; the clip of the k-th (from 1) fires "k_i".
  std::vector<SkillTriggeringSegment> SkillTriggeringSegments;
  float BaseDamage = 0;
  // Seconds of the "Attack" clip.
  float AnimationLength = 1;
  // Growth per level above 1.
  float GrowthHPRate = 0;
  float GrowthDamageSpeedRate = 0;
};
BOOST_DESCRIBE_STRUCT(EnemySO, (CreatureSO),
                      (CampLoots, OpenCampLoots, AttackRange, BaseAttackSpeed, SkillSegments,
                       SkillTriggeringSegments, BaseDamage, AnimationLength, GrowthHPRate,
                       GrowthDamageSpeedRate))
