#pragma once
#include <tuple>

#include "DriverFixture.h"
#include "app/Game.h"
#include "support/UiFit.h"

// A case of a picture check: one language on one screen.
class ScreenPictures : public DriverFixture, public ::testing::WithParamInterface<uifit::LanguageAndScreen> {
 protected:
  // The game in this case's language on this case's screen.
  app::LaunchOptions Options() const {
    const auto [language, screen] = GetParam();
    app::LaunchOptions options;
    options.profileDir = ProfileDir();
    options.language = language;
    options.width = screen.first;
    options.height = screen.second;
    return options;
  }
};
