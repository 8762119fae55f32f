#pragma once
#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/DeviceFacts.h"

namespace app {

// What a player or a tool may choose when starting the game.
struct LaunchOptions {
  std::filesystem::path profileDir;
  std::filesystem::path settingsFile;
  std::filesystem::path contentDir;  // empty: the game's own content
  uint64_t seed = 0;                 // 0: a new one each launch
  int width = 540;
  int height = 1170;
  std::string language;

  void AddTo(CLI::App& cli) {
    cli.add_option("--profile", profileDir, "profile folder (stored values)");
    cli.add_option("--settings", settingsFile, "operator settings file");
    cli.add_option("--content", contentDir, "content folder in place of the game's own");
    cli.add_option("--seed", seed, "random seed");
    cli.add_option("--lang", language, "language code: en, ja, ko, zh-Hant");
    cli.add_option_function<std::string>(
        "--size",
        [this](const std::string& size) {
          if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)
            throw CLI::ValidationError("--size", "expected WxH, e.g. 540x1170");
        },
        "screen size in pixels, WxH");
  }

  // A language given at launch stands for all the device's preferred ones.
  void ApplyTo(platform::DeviceFacts& facts) const {
    if (!language.empty()) facts.locales = {language};
  }
};

}  // namespace app
