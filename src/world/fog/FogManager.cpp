/*
 * Passes fog calls on to the Fog registered through Init, held by a handle that is checked on each
 * call.
 */
#include "world/fog/FogManager.h"

#include "world/fog/Fog.h"

void FogManager::Init(Fog* fogObject) {
  // Passing null detaches the current fog, as Fog does when it is destroyed.
  fog = fogObject;
}

Fog* FogManager::GetFog() const {
  return fog.Get();
}

void FogManager::Save() const {
  if (Fog* f = fog.Get()) f->Save();
}

void FogManager::ClearAllFog() const {
  if (Fog* f = fog.Get()) f->ClearAllFog();
}

void FogManager::ShowTempFog(engine::Vec3 pos, float width, float height, float duration) const {
  if (Fog* f = fog.Get()) f->ShowTempFog(pos, width, height, duration);
}
