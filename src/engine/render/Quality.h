#pragma once
#include <boost/describe.hpp>

namespace engine {

// Low: no shadows, no anti-aliasing, at most 1440 lines drawn. Medium: 1024 shadows, at most
// 1920 lines. High: 2048 shadows, 4x multisampling, full resolution.
enum class Quality { Low, Medium, High };
BOOST_DESCRIBE_ENUM(Quality, Low, Medium, High)

struct QualitySettings {
  int shadowMapSize;  // 0: no shadows
  int samples;        // 0: no multisampling
  int maxLines;       // 0: no cap on the height of the 3D picture

  static QualitySettings Of(Quality quality) {
    switch (quality) {
      case Quality::Low:
        return {0, 0, 1440};
      case Quality::Medium:
        return {1024, 0, 1920};
      case Quality::High:
        return {2048, 4, 0};
    }
    return {0, 0, 1440};
  }
};

}  // namespace engine
