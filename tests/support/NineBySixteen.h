#pragma once
#include "engine/Context.h"

namespace testing_support {

// A 9:16 portrait screen, on which the camera sees 16.6 m to each side.
inline engine::ContextOptions NineBySixteen() {
  engine::ContextOptions options;
  options.screenWidth = 900;
  options.screenHeight = 1600;
  return options;
}

}  // namespace testing_support
