#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class Fog;

// The game's way to the fog; every call does nothing while there is no fog object.
class FogManager {
 public:
  void Init(Fog* fog);
  Fog* GetFog() const;
  void Save() const;
  void ClearAllFog() const;
  void ShowTempFog(engine::Vec3 pos, float width, float height, float duration) const;

 private:
  engine::Handle<Fog> fog;
};
