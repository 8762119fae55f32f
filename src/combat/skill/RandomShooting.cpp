/*
 * Registers RandomShooting as a skill segment; its behaviour is inherited from GatlinStrafe.
 */
#include "combat/skill/RandomShooting.h"

#include "data/SkillSegmentRegistry.h"

BRISKTOR_SKILL_SEGMENT(RandomShooting);
