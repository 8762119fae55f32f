#pragma once
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

// How a thing's picture is taken: turned three-quarters toward the viewer, lit from the upper
// left, with a dark rim; the rim's width is a fraction of the picture.
struct IconStyle {
  Quat rotation = Euler(18, -35, 0);
  MeshLook look = MeshLook::Normal;
  bool outline = true;
  Vec3 outlineColor{0.16f, 0.11f, 0.09f};
  float outlineWidth = 0.025f;
};

}  // namespace engine
