/*
 * Checks how a language is chosen from the device's list, how its texts and fonts are loaded, and
 * how placeholders, absent keys and labels behave. Tests build a Device, which starts a context,
 * and then reach the manager through Instance() or the I18N functions, so the Device must exist
 * first and outlive those calls. Some run on the game's own content; others write a small content
 * folder so that the expected strings are visible beside the rules. A damaged or incomplete folder
 * shows up as a ContentError from Instance(), not while the Device is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/Context.h"
#include "engine/assets/ContentError.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "foundation/localization/I18N.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/utility/BaseExtension.h"
#include "platform/DeviceFacts.h"
#include "support/ContentFolder.h"

namespace {

using Lang = LocalizationManager::Lang;

// A device whose preferred languages are `locales`, running the game's content or `content`.
class Device {
 public:
  explicit Device(std::vector<std::string> locales, const testing_support::ContentFolder* content = nullptr) {
    facts_.locales = std::move(locales);
    platform::Platform platform;
    platform.facts = &facts_;
    context_ =
        std::make_unique<engine::Context>(platform, content ? content->Options() : engine::ContextOptions{});
  }
  engine::Context& Ctx() { return *context_; }

 private:
  // The platform handed to the context holds this member's address. Declared before context_, it
  // is destroyed after it, so the order of the two members matters.
  platform::DeviceFacts facts_;
  std::unique_ptr<engine::Context> context_;
};

// No match gives nullopt rather than English; the fallback to English happens later, when the
// manager loads. Matching ignores case, and jp is accepted as well as ja.
TEST(LocalizationManager, ChoosesTheFirstPreferredLanguageItKnows) {
  struct Case {
    const char* preferred;
    std::optional<Lang> chosen;
  };
  const Case cases[] = {
      {"fr-FR,ja-JP,en-US", Lang::JA},
      {"zh-CN,en-GB", Lang::EN},  // simplified Chinese is passed over, never chosen
      {"zh-CN,zh-SG", std::nullopt},
      {"zh-TW", Lang::ZH_HANT},
      {"zh-Hant-HK", Lang::ZH_HANT},
      {"zh-HK,ko-KR", Lang::ZH_HANT},
      {"jp", Lang::JA},
      {"KO-kr", Lang::KO},
      {"en-US,ja-JP", Lang::EN},
      {"fr-FR, ja-JP", std::nullopt},  // entries are not trimmed
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preferred);
    EXPECT_EQ(LocalizationManager::ChooseLang(c.preferred), c.chosen);
  }
}

TEST(LocalizationManager, LoadsTheDevicesLanguageWithItsFontAndFallsBackToEnglish) {
  struct Case {
    std::vector<std::string> locales;
    Lang lang;
    const char* font;
    const char* settings;
  };
  const Case cases[] = {
      {{"fr-FR", "ja-JP"}, Lang::JA, "jp", "設定"}, {{"ko-KR"}, Lang::KO, "kr", "설정"},
      {{"zh-TW"}, Lang::ZH_HANT, "tc", "設定"},     {{"zh-CN", "de-DE"}, Lang::EN, "latin", "Settings"},
      {{}, Lang::EN, "latin", "Settings"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font);
    // A new Device for each row gives a new context, which lets Instance() load another language
    // each time round the loop.
    Device device(c.locales);
    LocalizationManager& manager = *LocalizationManager::Instance();
    EXPECT_EQ(manager.CurrentLang(), c.lang);
    EXPECT_EQ(manager.JudgeFont(), c.font);
    EXPECT_EQ(manager.JudgeFontAsset(), c.font);
    EXPECT_EQ(I18N::Text("setting_title"), c.settings);
    EXPECT_EQ(manager.GetObject().Name(), "(singleton) TRVX.Global.Localization.LocalizationManager");
  }
}

// A table written for the rules, so the texts say what each placeholder should become.
class Placeholders : public ::testing::Test {
 protected:
  // The folder is filled before the Device is built, so the context starts with the theme, font
  // names and table in place. English needs both its plain key and its _SDF key in the Fonts
  // table.
  void SetUp() override {
    content_.Write(
        "ui/theme",
        R"({"fonts": {"latin": {"file": "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"}}})");
    content_.Write("texts/Fonts", R"({"EN": "latin", "EN_SDF": "latin"})");
    content_.Write("texts/Localization/en", R"({
      "one": "_$$_ wood and _$$_ stone, not _$$0$$_",
      "two": "_$$0$$_ of _$$1$$_, _$$_ stays, _$$0$$_ again",
      "none": "plain"
    })");
    device_.emplace(std::vector<std::string>{"en-US"}, &content_);
  }
  testing_support::ContentFolder content_;
  std::optional<Device> device_;
};

// The number of arguments picks the form: exactly one fills each bare placeholder and leaves the
// numbered ones, two fill the numbered ones and leave the bare ones. With "3" and "7", "two"
// becomes "3 of 7, _$$_ stays, 3 again". No arguments change nothing, a nullopt argument becomes
// empty text, and arguments without a placeholder are ignored.
TEST_F(Placeholders, OneArgumentFillsTheBareFormAndSeveralFillTheNumberedOnes) {
  struct Case {
    const char* key;
    I18N::Args args;
    const char* text;
  };
  const Case cases[] = {
      {"one", {"5"}, "5 wood and 5 stone, not _$$0$$_"},
      {"two", {"3", "7"}, "3 of 7, _$$_ stays, 3 again"},
      {"two", {"3"}, "_$$0$$_ of _$$1$$_, 3 stays, _$$0$$_ again"},
      {"two", {}, "_$$0$$_ of _$$1$$_, _$$_ stays, _$$0$$_ again"},
      {"two", {std::nullopt, "7"}, " of 7, _$$_ stays,  again"},
      {"one", {std::nullopt}, " wood and  stone, not _$$0$$_"},
      {"none", {"x", "y"}, "plain"},
      {"absent", {"x"}, "Localized text not found."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(I18N::TextWithArgs(c.key, c.args), c.text);
  }
}

TEST_F(Placeholders, AnAbsentKeyShowsTheMissingTextOrTheCallersChoiceOrNothing) {
  EXPECT_EQ(I18N::Text("absent"), "Localized text not found.");
  EXPECT_EQ(I18N::Text("absent"), "Localized text not found.");
  // The gap is logged once, for tools to name.
  EXPECT_EQ(device_->Ctx().GetLog().Errors(), std::vector<std::string>{"no text \"absent\" in the en table"});
  // The caller's text replaces the standard one, and OptionalText returns nullopt so that a caller
  // can tell a gap from a real text. An empty key counts as absent.
  EXPECT_EQ(I18N::Text("absent", "?"), "?");
  EXPECT_EQ(I18N::OptionalText("absent"), std::nullopt);
  EXPECT_EQ(I18N::OptionalText("none"), "plain");
  EXPECT_EQ(I18N::Text(""), "Localized text not found.");
}

TEST_F(Placeholders, LoadingAgainMergesTheTableOverWhatIsThere) {
  LocalizationManager& manager = *LocalizationManager::Instance();
  // Instance() has loaded the table already, so this second load meets keys that exist. It must
  // accept them and keep the language.
  manager.LoadLocalizedText();
  EXPECT_EQ(I18N::Text("none"), "plain");
  EXPECT_EQ(manager.CurrentLang(), Lang::EN);
}

TEST(LocalizationManager, EveryFontKeyAndTableIsRequired) {
  testing_support::ContentFolder content;
  content.Write("ui/theme",
                R"({"fonts": {"latin": {"file": "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"}}})");
  // JA has a plain font key but no JA_SDF key, and the folder has no Japanese table. Loading must
  // throw here and not fall back to English.
  content.Write("texts/Fonts", R"({"EN": "latin", "EN_SDF": "latin", "JA": "jp"})");
  content.Write("texts/Localization/en", R"({"a": "b"})");
  {
    // Japanese is asked for, but its fonts are not there.
    Device device({"ja-JP"}, &content);
    EXPECT_THROW(LocalizationManager::Instance(), engine::ContentError);
  }
  {
    // The font keys are complete for English, so the number where a string belongs is what makes
    // this load fail.
    content.Write("texts/Localization/en", R"({"a": 1})");
    Device device({"en-US"}, &content);
    EXPECT_THROW(LocalizationManager::Instance(), engine::ContentError);
  }
}

TEST(LocalizedText, GivesItsLabelTheTextOfItsKeyAndTheLanguagesFontEachTimeItIsEnabled) {
  Device device({"ko-KR"});
  // Built inactive, so the key is in place when it wakes, as content builds it.
  engine::Object& label = device.Ctx().GetWorld().Create("Label");
  label.SetActive(false);
  auto& text = label.Add<engine::ui::Text>();
  text.text = "placeholder";
  label.Add<LocalizedText>().key = "retry_key";
  label.SetActive(true);
  EXPECT_EQ(text.text, "다시 시도");
  EXPECT_EQ(text.font, "kr");

  // Enabling writes the text again from the key, so a text set by hand lasts only until the label
  // is next switched off and on.
  text.text = "changed";
  label.SetActive(false);
  label.SetActive(true);
  EXPECT_EQ(text.text, "다시 시도");

  engine::Object& fixed = device.Ctx().GetWorld().Create("Fixed");
  auto& fixedText = fixed.Add<engine::ui::Text>();
  fixedText.text = "v1.0";
  // This object is already active, so the component takes effect as it is added. Without a key it
  // changes the font and leaves the text alone.
  fixed.Add<LocalizedText>();
  EXPECT_EQ(fixedText.text, "v1.0");
  EXPECT_EQ(fixedText.font, "kr");

  // A null text must be accepted without a crash; there is no result to compare.
  BaseExtension::AdjustLocalizableFont(nullptr);
}

}  // namespace
