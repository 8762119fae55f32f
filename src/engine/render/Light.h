#pragma once
#include <boost/describe.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// The sun. Its light travels along its object's +z; with no Light in the world the renderer
// uses a warm default sun from the upper left.
class Light : public Component {
 public:
  // A face square to the sun gets about ambient + color * intensity of its palette colour.
  Vec3 color{1, 0.93f, 0.8f};
  float intensity = 0.6f;
  // Hemisphere ambient: faces looking up get the sky colour, faces looking down the ground's.
  Vec3 skyAmbient{0.5f, 0.55f, 0.64f};
  Vec3 groundAmbient{0.4f, 0.35f, 0.33f};
  bool shadows = true;
  // How dark a shadow is: 1 leaves only ambient light in it.
  float shadowStrength = 0.75f;
  // Shadows reach this far from the camera, metres.
  float shadowDistance = 70;

  Vec3 Direction() const;

  void OnEnable() override;
  void OnDisable() override;

  BOOST_DESCRIBE_CLASS(Light, (Component),
                       (color, intensity, skyAmbient, groundAmbient, shadows, shadowStrength, shadowDistance),
                       (), ())
};

}  // namespace engine
