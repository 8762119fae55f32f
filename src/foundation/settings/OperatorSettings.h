#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
struct DeviceFacts;
}

// A settings file that cannot be used: the message names the file, the setting and why.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the operator of this copy of the game chooses: backend, identity, links, keys. Read
// once at launch from a JSON file (settings.json); a missing file or setting takes the
// default, which always works offline. The running game reads them through Current().
// Every setting is documented in docs/settings.md.
class OperatorSettings {
 public:
  // Empty: the built-in backend answers in process. Otherwise the origin of the backend,
  // "https://host[:port]" (plain http for this machine only), kept without a trailing slash.
  std::string backendUrl;
  // PEM certificates trusted in place of the system's for the backend; empty: the system's.
  std::string backendCaFile;
  std::string appId = "com.brisktor.game";
  std::string appVersion = "1.0.0";
  std::string productName = "Brisktor";
  std::string privacyUrl = "https://brisktor.example/privacy";
  std::string termsUrl = "https://brisktor.example/terms";
  std::string feedbackEmail = "feedback@brisktor.example";
  // The request signature's "st" until the backend's app configuration gives one.
  int32_t defaultJmo = 1;
  // The request signature's key; empty sends no signature.
  std::string signatureSecret;
  std::string adSdkKey =
      "H6aa0Mejt625LdxcQAl2o87GvTZekmk5xjjHZosvwAyIUbHSHYzFwiqVS3mCIHkjTuNW3SkF9lNZj9rDWjQTbw";
  std::string adVendor = "local";
  // Salt of the ad-unit check digest; exactly 9 characters.
  std::string adUnitSalt = "testsalt9";
  // Key of the encrypted stored values, 32 bytes; empty: one is made for each profile.
  std::string storageKey;
  // Preferred languages, BCP 47 tags joined by "," ("ja-JP,en-US"); empty: the locale's.
  std::string languages;

  // Reads `file`; a missing file gives the defaults. Throws SettingsError for anything else
  // that is wrong: unreadable, not JSON, an unknown setting, a wrong type or value.
  static OperatorSettings Load(const std::filesystem::path& file);
  // Checks every value, as Load does; the message names `file`.
  void Validate(const std::filesystem::path& file) const;

  // Puts the chosen languages in place of the ones the device reads from its locale.
  void ApplyTo(platform::DeviceFacts& facts) const;

  // The JSON names of every setting, in the order of the documentation.
  static std::vector<std::string> Keys();

  // The settings of the running game.
  static const OperatorSettings& Current();
  // Replaces the running game's settings (the app, before the first frame).
  static void Install(OperatorSettings settings);
};
