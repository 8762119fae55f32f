/*
 * Looks up an animation's length, falling back to one second.
 */
#include "shell/data/PrefabSoCenter.h"

float PrefabSoCenter::GetAnimationLength(const std::string& name) const {
  const float* length = animationLength.Find(name);
  return length ? *length : 1.0f;
}
