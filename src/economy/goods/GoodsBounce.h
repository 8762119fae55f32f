#pragma once

namespace engine {
class Object;
class Component;
}  // namespace engine

// The short bounce of a goods icon whose count changed: up to `bounceScale` in 0.1 s and back
// to `restScale` in 0.1 s, on real time, ending with `owner`. A running bounce starts over.
void GoodsBounce(engine::Object& icon, const engine::Component& owner, float restScale, float bounceScale);
