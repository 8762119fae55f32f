#pragma once
#include <boost/describe/enum.hpp>

#include "engine/core/Math.h"

namespace engine::ui {

// Where content sits in a box: text in its rectangle, children in a layout.
enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
BOOST_DESCRIBE_ENUM(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                    LowerLeft, LowerCenter, LowerRight)

// The alignment as fractions of the box: x 0 left to 1 right, y 0 bottom to 1 top.
inline Vec2 AlignmentFraction(Alignment a) {
  const int i = static_cast<int>(a);
  return {(i % 3) * 0.5f, 1 - (i / 3) * 0.5f};
}

}  // namespace engine::ui
