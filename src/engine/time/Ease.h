#pragma once
#include <boost/describe/enum.hpp>

namespace engine {

// How a tween's progress maps to its value. Tweens start with OutQuad, sequences with Linear.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InBack,
  OutBack,
  InOutSine,
  InExpo,
  OutExpo,
  InCirc,
  OutCirc,
  OutBounce,
  OutElastic,
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack, InOutSine, InExpo, OutExpo,
                    InCirc, OutCirc, OutBounce, OutElastic)

// Exactly 0 at t <= 0 and 1 at t >= 1; Back and Elastic leave [0, 1] in between.
float Eased(Ease ease, float t);

}  // namespace engine
