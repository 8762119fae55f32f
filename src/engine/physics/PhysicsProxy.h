#pragma once
#include <cstdint>

namespace engine {

class Collider;
class Rigidbody;

// What a Bullet collision object stands for; each one carries a pointer to its proxy.
struct PhysicsProxy {
  enum class Kind { Solid, Trigger, Body };
  Kind kind = Kind::Solid;
  Collider* collider = nullptr;  // a solid collider standing alone, or a trigger
  Rigidbody* body = nullptr;     // the body itself, or the body a trigger rides on
  int layer = 0;                 // cached so the broadphase filter reads no scene object
  uint64_t serial = 0;           // registration order, for a stable order of callbacks

  bool IsTrigger() const { return kind == Kind::Trigger; }
  bool IsBody() const { return kind == Kind::Body; }
};

}  // namespace engine
