#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Environment.h"

namespace platform {

// Screen edges hidden by a notch or rounded corners, in pixels. None on a desktop.
struct SafeAreaInsets {
  int top = 0;
  int bottom = 0;
  int left = 0;
  int right = 0;
};

struct ScreenFacts {
  int pixelWidth = 540;
  int pixelHeight = 1170;
  float dpi = 320;
  SafeAreaInsets safeArea;
};

struct CpuFacts {
  int cores = 1;
  std::string model;
};

// What the game may know about the device it runs on.
struct DeviceFacts {
  ScreenFacts screen;
  CpuFacts cpu;
  // Preferred languages as BCP 47 tags, most wanted first ("ja-JP").
  std::vector<std::string> locales;
  bool networkReachable = true;

  // This machine's facts, with the screen the caller has (a window's, or the driver's --size).
  static DeviceFacts Read(const ScreenFacts& screen, const Environment& environment = ProcessEnvironment());
};

// The core count and model name, from /proc/cpuinfo where the system offers it.
CpuFacts ReadCpuFacts(const std::filesystem::path& cpuinfo = "/proc/cpuinfo");

// The locales the environment asks for: LANGUAGE's list, then LC_ALL, LC_MESSAGES or LANG.
// "C" and "POSIX" name no language; with none left, "en-US".
std::vector<std::string> LocaleTags(const Environment& environment);

// "ja_JP.UTF-8" -> "ja-JP", "pt_BR@euro" -> "pt-BR"; empty for "C", "POSIX" and nonsense.
std::string LocaleTag(std::string_view posixLocale);

}  // namespace platform
