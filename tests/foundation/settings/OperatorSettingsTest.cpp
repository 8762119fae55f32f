/*
 * Checks how operator settings are loaded from a JSON file: defaults when the file is missing,
 * named values over those defaults, and a SettingsError when the content can't be used. Tests
 * write a small file into a temporary folder, pass it to Load and look at the result or the
 * message. The last test compares the setting keys with the documentation.
 */
#include "foundation/settings/OperatorSettings.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/DeviceFacts.h"
#include "platform/TempFolder.h"

namespace {

// The stream is a temporary, so the file is flushed and closed before the path is returned and
// Load reads it. A second call in the same folder replaces the earlier text.
std::filesystem::path Write(const TempFolder& folder, const std::string& text) {
  const std::filesystem::path file = folder / "settings.json";
  std::ofstream(file) << text;
  return file;
}

TEST(OperatorSettings, AMissingFileGivesDefaultsThatWorkOffline) {
  TempFolder folder;
  const OperatorSettings settings = OperatorSettings::Load(folder / "none.json");
  // Validate has no expectation around it: if it threw on the defaults, the exception would fail
  // the test.
  settings.Validate("defaults");
  EXPECT_TRUE(settings.backendUrl.empty()) << "the built-in backend";
  EXPECT_TRUE(settings.signatureSecret.empty());
  EXPECT_EQ(settings.adUnitSalt, "testsalt9");
  EXPECT_EQ(settings.adSdkKey.size(), 86u);
  EXPECT_TRUE(settings.storageKey.empty());
}

TEST(OperatorSettings, AFileSetsWhatItNamesAndKeepsTheRest) {
  TempFolder folder;
  const OperatorSettings settings = OperatorSettings::Load(Write(folder, R"({
    "backend_url": "https://api.brisktor.example:8443/v2/",
    "default_jmo": -7,
    "signature_secret": "s3cret",
    "languages": "ja-JP, en-US",
    "storage_key": null
  })"));
  EXPECT_EQ(settings.backendUrl, "https://api.brisktor.example:8443/v2") << "no trailing slash";
  EXPECT_EQ(settings.defaultJmo, -7);
  EXPECT_EQ(settings.signatureSecret, "s3cret");
  EXPECT_EQ(settings.languages, "ja-JP,en-US") << "tags carry no spaces";
  platform::DeviceFacts facts;
  facts.locales = {"fr-FR"};
  settings.ApplyTo(facts);
  EXPECT_EQ(facts.locales, (std::vector<std::string>{"ja-JP", "en-US"})) << "in place of the locale's";
  // The facts still hold the two languages applied above, so a size of 2 means that default
  // settings have left them alone; the original single entry is long replaced.
  OperatorSettings().ApplyTo(facts);
  EXPECT_EQ(facts.locales.size(), 2u) << "no choice leaves the device's languages";
  EXPECT_EQ(settings.appVersion, OperatorSettings().appVersion);

  // Plain http is accepted for these loopback hosts, with or without a port. In the format string
  // the doubled braces stand for literal ones around the JSON object.
  for (const char* loopback : {"http://127.0.0.1:8080", "http://localhost", "http://[::1]:9000"})
    EXPECT_NO_THROW(OperatorSettings::Load(Write(folder, fmt::format(R"({{"backend_url":"{}"}})", loopback))))
        << loopback;
}

TEST(OperatorSettings, AnUnusableFileIsOneErrorNamingFileSettingAndReason) {
  TempFolder folder;
  // File text, then a part of the expected message: a slash with the setting's name, or a bare
  // slash for the document as a whole. 4294967296 is 2^32 and must be refused, not wrapped to 0.
  // An unknown name such as backend_uri is an error too, so a misspelt setting does not go
  // unnoticed.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"backend_url": "http://api.brisktor.example"})", "/backend_url: plain http is allowed only"},
      {R"({"backend_url": "ftp://api.brisktor.example"})", "/backend_url: expected an https:// URL"},
      {R"({"backend_url": "https://api.brisktor.example/?x=1"})", "/backend_url: a base URL has no query"},
      {R"({"backend_url": "https://user@api.brisktor.example"})", "/backend_url: a base URL carries no user"},
      {R"({"backend_url": 5})", "/backend_url: expected a text, found number"},
      {R"({"default_jmo": "7"})", "/default_jmo: expected a 32-bit integer"},
      {R"({"default_jmo": 4294967296})", "/default_jmo: expected a 32-bit integer"},
      {R"({"ad_unit_salt": "short"})", "/ad_unit_salt: expected 9 characters, found 5"},
      {R"({"ad_sdk_key": "short"})", "/ad_sdk_key: expected 86 characters"},
      {R"({"storage_key": "0123"})", "/storage_key: expected 32 bytes"},
      {R"({"feedback_email": "nobody"})", "/feedback_email: expected a mail address"},
      {R"({"app_id": ""})", "/app_id: must not be empty"},
      {R"({"backend_uri": "https://x"})", "/backend_uri: no such setting"},
      {R"({"app_id": "a",})", "/: not JSON"},
      {R"(["app_id"])", "/: expected an object"},
  };
  for (const auto& [text, reason] : cases) {
    const std::filesystem::path file = Write(folder, text);
    try {
      OperatorSettings::Load(file);
      // Reached when Load accepts the text; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "accepted " << text;
    } catch (const SettingsError& e) {
      const std::string message = e.what();
      EXPECT_TRUE(message.starts_with(file.string() + ": ")) << message;
      EXPECT_NE(message.find(reason), std::string::npos) << message;
    }
  }
  try {
    OperatorSettings::Load(Write(folder, "{\n  \"app_id\": \"a\"\n  \"app_version\": \"1\"\n}"));
    ADD_FAILURE() << "accepted a missing comma";
  } catch (const SettingsError& e) {
    EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
  }
}

TEST(OperatorSettings, TheDocumentationTableListsEverySetting) {
  std::ifstream in(std::filesystem::path(BRISKTOR_SOURCE_DIR) / "docs/settings.md");
  std::stringstream doc;
  doc << in.rdbuf();
  // A file that can't be opened reads as empty. Stopping here avoids reporting every key as
  // undocumented.
  ASSERT_FALSE(doc.str().empty());
  // The key must stand in backticks as a whole table cell; a mention in running text does not
  // count.
  for (const std::string& key : OperatorSettings::Keys())
    EXPECT_NE(doc.str().find("| `" + key + "` |"), std::string::npos) << key << " is not documented";
}

}  // namespace
