/*
 * Declares the component together with its fixed table of villagers; the prefab's name is the one
 * setting that scene data can change.
 */
#pragma once
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

// The villagers who stand about the prologue's plateau until the prologue is over.
class EarlyAccessNpcBuildPresenter : public engine::Component {
 public:
  // The yaw is in degrees about the vertical axis, and whole turns make no difference: -448 faces
  // the same way as -88.
  struct Placement {
    engine::Vec3 position;
    float yaw;
  };
  // The size is written out. A thirteenth row needs it raised, and with fewer rows the rest become
  // default placements that OnStart would still spawn.
  static constexpr std::array<Placement, 12> kPlacements{{
      {{-34.3f, 11.6f, 152}, -448},
      {{-53.5f, 11.6f, 150.8f}, -103.1f},
      {{-36.5f, 11.29f, 133.43f}, -56.2f},
      {{-38, 11.4f, 134.7f}, -229.8f},
      {{-18.6f, 10.58f, 139.48f}, -191.2f},
      {{-7.97f, 10, 117}, -16.2f},
      {{-28.6f, 10.35f, 116.8f}, -466.4f},
      {{7.73f, 9.8f, 139.45f}, -394},
      {{10.32f, 8.49f, 114.64f}, -369.96f},
      {{26.78f, 8, 125.33f}, -537.17f},
      {{23.13f, 8, 110.67f}, -649.2f},
      {{37.94f, 8, 104.3f}, -770.8f},
  }};

  std::string npcObj = "PrologueVillager";

  void OnStart() override;

 private:
  void OnStatusChanged();

  engine::Subscription subscription_;

  BOOST_DESCRIBE_CLASS(EarlyAccessNpcBuildPresenter, (engine::Component), (npcObj), (), ())
};
