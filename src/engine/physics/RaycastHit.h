#pragma once
#include "engine/core/Math.h"

namespace engine {

class Object;
class Collider;

struct RaycastHit {
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  // The object of the body the collider belongs to, or the collider's own object.
  Object* object = nullptr;
  Collider* collider = nullptr;
};

}  // namespace engine
