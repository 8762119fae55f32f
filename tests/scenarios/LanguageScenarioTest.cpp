/*
 * Follows the launch language from the command line into the device's locales, then starts a game
 * with it and reads back the chosen language and a translated title.
 */
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "app/Game.h"
#include "foundation/localization/I18N.h"
#include "foundation/localization/LocalizationManager.h"

namespace {

class Language : public DriverFixture {};

TEST_F(Language, TheLaunchOptionStandsForTheDevicesLanguages) {
  const char* argv[] = {"brisktor-drive", "--lang", "zh-Hant"};
  app::LaunchOptions options;
  CLI::App cli;
  options.AddTo(cli);
  cli.parse(3, argv);
  platform::DeviceFacts facts;
  facts.locales = {"fr-FR", "ja-JP"};
  options.ApplyTo(facts);
  // The option replaces the whole list; neither French nor Japanese stays behind it.
  EXPECT_EQ(facts.locales, std::vector<std::string>{"zh-Hant"});

  app::LaunchOptions none;
  none.ApplyTo(facts);
  // Options without a language leave the list alone, so the earlier choice still stands.
  EXPECT_EQ(facts.locales, std::vector<std::string>{"zh-Hant"});
}

TEST_F(Language, TheGameStartsInTheLanguageItWasLaunchedWith) {
  app::LaunchOptions options;
  options.profileDir = ProfileDir();
  options.language = "jp";
  drive::Driver driver(options);
  Run(driver, "wait 0.5");
  EXPECT_EQ(LocalizationManager::Instance()->CurrentLang(), LocalizationManager::Lang::JA);
  EXPECT_EQ(I18N::Text("setting_title"), "設定");
}

}  // namespace
