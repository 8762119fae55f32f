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
  // The first core's clock; 0 when the system does not say.
  int frequencyMhz = 0;
};

// What the game may know about the device it runs on.
struct DeviceFacts {
  ScreenFacts screen;
  CpuFacts cpu;
  // Maker and product of the machine ("Framework Laptop 13"), as a phone's model.
  std::string model = "unknown";
  // The system and its kernel ("Debian GNU/Linux 12 (bookworm) / Linux 6.1.0-18-amd64").
  std::string operatingSystem = "unknown";
  // Preferred languages as BCP 47 tags, most wanted first ("ja-JP").
  std::vector<std::string> locales;
  // Main memory in megabytes.
  int memoryMb = 0;
  bool networkReachable = true;

  // The preferred languages as one text, tags joined by "," ("ja-JP,en-US").
  std::string LocaleList() const;

  // This machine's facts, with the screen the caller has (a window's, or the driver's --size).
  static DeviceFacts Read(const ScreenFacts& screen, const Environment& environment = ProcessEnvironment());
};

// The core count and model name, from /proc/cpuinfo where the system offers it.
CpuFacts ReadCpuFacts(const std::filesystem::path& cpuinfo = "/proc/cpuinfo");

// The machine's maker and product from the firmware tables, "unknown" without them.
std::string ReadDeviceModel(const std::filesystem::path& dmiDir = "/sys/class/dmi/id");

// The distribution's pretty name and the kernel, "unknown" for what cannot be read.
std::string ReadOperatingSystem(const std::filesystem::path& osRelease = "/etc/os-release");

// The locales the environment asks for: LANGUAGE's list, then LC_ALL, LC_MESSAGES or LANG.
// "C" and "POSIX" name no language; with none left, "en-US".
std::vector<std::string> LocaleTags(const Environment& environment);

// "ja_JP.UTF-8" -> "ja-JP", "pt_BR@euro" -> "pt-BR"; empty for "C", "POSIX" and nonsense.
std::string LocaleTag(std::string_view posixLocale);

}  // namespace platform
