#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Frustum.h"

namespace engine {

// The sun and ambient light of a frame, from the world's Light or the default one.
struct Sunlight {
  Vec3 towardSun{0, 1, 0};
  Vec3 color{1};
  Vec3 skyAmbient{0.5f};
  Vec3 groundAmbient{0.4f};
  float shadowStrength = 0.75f;
  float shadowDistance = 70;
  bool shadows = true;
};

// Everything a pass needs to know about the camera it draws for.
struct ViewSetup {
  Mat4 view{1};
  Mat4 projection{1};
  Mat4 viewProjection{1};
  Frustum frustum{Mat4(1)};
  Vec3 eye{0};
  uint32_t cullingMask = ~0u;
  float nearClip = 0.1f;
  float farClip = 100;
  Vec3 hazeColor{1};
  float hazeStart = 1e9f;
  float hazeEnd = 2e9f;
  Sunlight sun;
  bool shadowed = false;
  Mat4 shadowMatrix{1};  // world to shadow-map texture coordinates and depth
  float shadowTexel = 0;
  float shadowNormalOffset = 0;
};

}  // namespace engine
