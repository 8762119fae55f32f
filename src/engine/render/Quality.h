#pragma once
#include <boost/describe.hpp>

namespace engine {

// Low: no shadows, at most 1440 lines drawn, and a hazed camera sees 100 m deep at most (software
// GL pays for every triangle sent, seen or hidden, and past that the camera looks only at the
// undersides of far land and clouds). Medium: 1024 shadows, at most 1920 lines. High: 1536
// shadows, full resolution. No preset multisamples: on software GL it cost three times the frame,
// more than any look it bought.
enum class Quality { Low, Medium, High };
BOOST_DESCRIBE_ENUM(Quality, Low, Medium, High)

struct QualitySettings {
  int shadowMapSize;  // 0: no shadows
  int maxLines;       // 0: no cap on the height of the 3D picture
  float drawDepth;    // 0: each camera's own far clip

  static QualitySettings Of(Quality quality) {
    switch (quality) {
      case Quality::Low:
        return {0, 1440, 100};
      case Quality::Medium:
        return {1024, 1920, 0};
      case Quality::High:
        return {1536, 0, 0};
    }
    return {0, 1440, 100};
  }
};

}  // namespace engine
