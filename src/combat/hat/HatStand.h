#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "shell/GameConstant.h"

class Hat;

// A pedestal offering a career's hat; a new one appears a moment after the last was taken.
class HatStand : public engine::Component {
 public:
  static constexpr float kRefillSeconds = 3;

  void OnStart() override;
  Hat* OfferedHat() const { return hat_.Get(); }

 private:
  void Offer();

  GameConstant::CareerType career = GameConstant::CareerType::Warrior;
  // Where the hat sits, over the pedestal.
  engine::Vec3 hatOffset{0, 1.1f, 0};
  engine::Handle<Hat> hat_;

  BOOST_DESCRIBE_CLASS(HatStand, (engine::Component), (), (), (career, hatOffset))
};
