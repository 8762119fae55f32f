#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/ParticleValue.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

// A burst that replays its particle group scaled by a size factor. The sizes and speeds the
// template gave are kept, so replays never grow on one another.
class OneShotParticle : public engine::Component {
 public:
  // Restarts the group with start sizes and speeds times `size`.
  void Play(float size);

  void OnCreate() override;

 private:
  // Its own system first, then those of its direct children, in child order.
  std::vector<engine::Handle<engine::ParticleSystem>> particleSystems_;
  std::vector<engine::ParticleValue> startSizes_;
  std::vector<engine::ParticleValue> startSpeeds_;

  BOOST_DESCRIBE_CLASS(OneShotParticle, (engine::Component), (), (), ())
};
