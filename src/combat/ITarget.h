#pragma once

namespace engine {
class Object;
}
struct DamageSource;

// Anything a hit can land on: creatures, resource nodes, obstacles, coin goblins.
class ITarget {
 public:
  virtual ~ITarget() = default;
  virtual engine::Object& Transform() const = 0;
  virtual bool IsAlive() const = 0;
  virtual void BeHit(float damage, const DamageSource& source) = 0;
};
