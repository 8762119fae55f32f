/*
 * Checks the shipped text tables against their users: placeholders between languages, keys asked
 * for by code and by labels, glyphs in each language's font, and widths of button labels and
 * titles. Table reads one language into a map, and KeysInContent gathers label keys from the
 * content files; the tests compare these maps with each other and with the scan of the sources. A
 * test that needs assets or fonts makes its own context, so no state passes between tests.
 * Failures name the language and the key or characters concerned.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "contentcheck/TextRules.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiSystem.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/utility/BaseExtension.h"

// The shipped texts against what uses them: the code's keys, each other and the fonts.
namespace {

namespace fs = std::filesystem;
using engine::Json;

const fs::path kSource = BRISKTOR_SOURCE_DIR;
const char* const kLanguages[] = {"en", "ja", "ko", "zh-Hant"};
// The font key of each table's labels.
const std::map<std::string, std::string> kFontKeys = {
    {"en", "EN"}, {"ja", "JA"}, {"ko", "KO"}, {"zh-Hant", "ZH_T"}};

// Finds the language by its description and copies its texts into a sorted map. A code that no
// shown language carries gives an empty map, which is why the first test asserts that English is
// not empty before looping over it. A key met twice keeps its last text.
std::map<std::string, std::string> Table(engine::Assets& assets, const std::string& code) {
  std::map<std::string, std::string> table;
  for (const LocalizationManager::Lang lang : LocalizationManager::kShownLangs)
    if (BaseExtension::ToDescription(lang) == code)
      LocalizationManager::ForEachText(
          assets, lang,
          [&](const std::string&, const std::string& key, const std::string& text) { table[key] = text; });
  return table;
}

// Keys of labels: every LocalizedText in content, with the file it is in.
std::map<std::string, std::string> KeysInContent() {
  std::map<std::string, std::string> keys;
  for (const auto& entry : fs::recursive_directory_iterator(kSource / "content")) {
    if (entry.path().extension() != ".json") continue;
    std::map<std::string, std::string> byPath;
    // LabelKeys fills a map from the path within the file to the key. It is turned round here, and
    // emplace keeps the first file found for a key that several labels share, so a failure names
    // one place.
    contentcheck::LabelKeys(Json::parse(std::ifstream(entry.path())), "", byPath);
    for (const auto& [path, key] : byPath)
      keys.emplace(key, entry.path().lexically_relative(kSource).string());
  }
  return keys;
}

TEST(Texts, EveryKeyIsInAllFourTablesWithTheSamePlaceholders) {
  engine::Context ctx({}, {});
  const auto english = Table(ctx.GetAssets(), "en");
  ASSERT_FALSE(english.empty());
  for (const char* code : kLanguages) {
    const auto table = Table(ctx.GetAssets(), code);
    for (const auto& [key, text] : english) {
      SCOPED_TRACE(std::string(code) + ": " + key);
      // Stops the test here, since the at() calls below would throw on a missing key.
      ASSERT_TRUE(table.count(key)) << "missing";
      EXPECT_FALSE(table.at(key).empty());
      // For a text holding both "_$$_" and "_$$0$$_" the size is 2 and the count of "_$$_" is 1,
      // so the last check fails; "_$$_" alone gives 1 and 1 and passes.
      const auto placeholders = contentcheck::Placeholders(table.at(key));
      EXPECT_EQ(placeholders, contentcheck::Placeholders(text));
      // A text takes one argument ("_$$_") or several ("_$$0$$_"...), never both.
      EXPECT_FALSE(placeholders.count("_$$_") && placeholders.size() > placeholders.count("_$$_"));
    }
    // The opposite direction of the loop above: together they make the key sets equal.
    for (const auto& [key, text] : table)
      EXPECT_TRUE(english.count(key)) << code << " has an extra key " << key;
  }
}

TEST(Texts, EveryKeyThatCodeOrALabelAsksForExists) {
  engine::Context ctx({}, {});
  for (const char* code : kLanguages) {
    const auto table = Table(ctx.GetAssets(), code);
    for (const auto& [key, at] : contentcheck::TextKeysInCode(kSource))
      EXPECT_TRUE(table.count(key)) << code << " lacks " << key << " of " << at.file << ":" << at.line;
    for (const auto& [key, file] : KeysInContent())
      EXPECT_TRUE(table.count(key)) << code << " lacks " << key << " of " << file;
  }
}

TEST(Texts, EveryCharacterOfATableHasAGlyphInItsLanguagesFont) {
  engine::Context ctx({}, {});
  const Json& fontKeys = ctx.GetAssets().Load("texts/Fonts");
  for (const char* code : kLanguages) {
    engine::ui::Font& font = ctx.GetUi().Fonts().Get(fontKeys.at(kFontKeys.at(code)).get<std::string>());
    // Beside the table: numbers and names built at run time, the no-break space and the ellipsis.
    std::u32string characters = U"\u00a0\u2026";
    // Printable ASCII from '!' to '~'; the space is left out here and skipped below when a text
    // brings one in.
    for (char32_t c = 0x21; c < 0x7f; ++c) characters += c;
    for (const auto& [key, text] : Table(ctx.GetAssets(), code))
      characters += engine::ui::TextLayout::CodePoints(text);
    // A set, so a character used in many texts is reported once, and the list comes out in code
    // point order.
    std::set<char32_t> missing;
    for (char32_t c : characters)
      if (c != ' ' && !contentcheck::HasGlyph(font, c)) missing.insert(c);
    std::string list;
    for (char32_t c : missing) list += fmt::format(" U+{:04X}", static_cast<uint32_t>(c));
    EXPECT_TRUE(missing.empty()) << code << " in " << font.Name() << " lacks" << list;
  }
}

TEST(Texts, EachLanguageHasItsTwoFontKeys) {
  engine::Context ctx({}, {});
  const Json& fontKeys = ctx.GetAssets().Load("texts/Fonts");
  for (const char* key : {"EN", "EN_SDF", "JA", "JA_SDF", "KO", "KO_SDF", "ZH_T", "ZH_T_SDF"}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(fontKeys.contains(key));
    EXPECT_TRUE(ctx.GetUi().Fonts().Has(fontKeys[key].get<std::string>()));
  }
}

TEST(Texts, ButtonLabelsAndTitlesFitInEveryLanguage) {
  engine::Context ctx({}, {});
  const Json& fontKeys = ctx.GetAssets().Load("texts/Fonts");
  struct Group {
    const char* style;
    float width;       // of the label's area
    float leastScale;  // the least a best-fit label may shrink to and still read well
    std::vector<const char*> keys;
  };
  const Group groups[] = {
      {"button",
       352,
       0.8f,
       {"retry_key", "ok_key", "rate_later_key", "rate_now_key", "return_home_key", "revive_free_key",
        "revive_video_key", "claim_key", "open_box_key", "get_resource_key"}},
      {"title",
       400,
       0.6f,
       {"setting_title", "rate_title_key", "game_over_title_key", "error_title", "debug_title_key"}},
  };
  for (const char* code : kLanguages) {
    const auto table = Table(ctx.GetAssets(), code);
    for (const Group& group : groups) {
      engine::ui::TextLayoutInput in;
      in.font = &ctx.GetUi().Fonts().Get(fontKeys.at(kFontKeys.at(code)).get<std::string>());
      // Measured at the smallest size allowed, so a label passes if shrinking to that scale makes
      // it fit: a button's text at 0.8 of its style's size must be at most 352 wide.
      in.size = ctx.GetUi().GetTheme().Style(group.style).size * group.leastScale;
      for (const char* key : group.keys) {
        in.text = table.at(key);
        EXPECT_LE(engine::ui::TextLayout::PreferredWidth(in), group.width)
            << code << " " << key << ": " << in.text;
      }
    }
  }
}

}  // namespace
