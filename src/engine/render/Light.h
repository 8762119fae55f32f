#pragma once
#include <boost/describe.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// The sun. Its light travels along its object's +z; with no Light in the world the renderer
// uses a warm default sun from the upper left.
class Light : public Component {
 public:
  Vec3 color{1, 0.95f, 0.84f};
  float intensity = 1;
  // Hemisphere ambient: faces looking up get the sky colour, faces looking down the ground's.
  Vec3 skyAmbient{0.56f, 0.64f, 0.78f};
  Vec3 groundAmbient{0.42f, 0.36f, 0.32f};
  bool shadows = true;
  // How dark a shadow is: 1 leaves only ambient light in it.
  float shadowStrength = 0.75f;
  // Shadows reach this far from the camera, metres.
  float shadowDistance = 70;

  Vec3 Direction() const;

  BOOST_DESCRIBE_CLASS(Light, (Component),
                       (color, intensity, skyAmbient, groundAmbient, shadows, shadowStrength, shadowDistance),
                       (), ())
};

}  // namespace engine
