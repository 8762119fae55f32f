#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiSystem.h"
#include "support/Utf8.h"

// The shipped texts against what uses them: the code's keys, each other and the fonts.
namespace {

namespace fs = std::filesystem;
using engine::Json;

const fs::path kSource = BRISKTOR_SOURCE_DIR;
const char* const kLanguages[] = {"en", "ja", "ko", "zh-Hant"};
// The font key of each table's labels.
const std::map<std::string, std::string> kFontKeys = {
    {"en", "EN"}, {"ja", "JA"}, {"ko", "KO"}, {"zh-Hant", "ZH_T"}};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

std::map<std::string, std::string> Table(engine::Assets& assets, const std::string& code) {
  std::map<std::string, std::string> table;
  const std::string key = "texts/Localization/" + code;
  std::vector<std::string> files = assets.Keys(key);
  files.insert(files.begin(), key);
  for (const std::string& name : files) {
    const Json& file = assets.Load(name);
    for (auto it = file.begin(); it != file.end(); ++it) table[it.key()] = it->get<std::string>();
  }
  return table;
}

// The placeholders of a text, each as written, in order.
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(_\$\$[0-9]*\$?\$?_)");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder); it != std::sregex_iterator();
       ++it)
    found.insert(it->str());
  return found;
}

// Keys in code: the literal first argument of every call that takes a text's key.
std::set<std::string> KeysInCode() {
  static const std::regex kCall(
      R"((?:I18N::(?:Text|TextWithArgs|OptionalText)|GetLocalizedValue(?:WithArgs)?|SetDescribe|ShowTip|)"
      R"(SetDescriptionByKey)\(\s*"([^"]+)\")");
  std::set<std::string> keys;
  for (const auto& entry : fs::recursive_directory_iterator(kSource / "src")) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    const std::string code = ReadFile(entry.path());
    for (auto it = std::sregex_iterator(code.begin(), code.end(), kCall); it != std::sregex_iterator(); ++it)
      keys.insert((*it)[1].str());
  }
  return keys;
}

void CollectLabelKeys(const Json& node, const std::string& file, std::map<std::string, std::string>& keys) {
  if (node.is_object()) {
    if (node.value("type", "") == "LocalizedText" && node.contains("key") &&
        !node["key"].get<std::string>().empty())
      keys.emplace(node["key"].get<std::string>(), file);
    for (const auto& [name, child] : node.items()) CollectLabelKeys(child, file, keys);
  } else if (node.is_array()) {
    for (const Json& child : node) CollectLabelKeys(child, file, keys);
  }
}

// Keys of labels: every LocalizedText in content, with the file it is in.
std::map<std::string, std::string> KeysInContent() {
  std::map<std::string, std::string> keys;
  for (const auto& entry : fs::recursive_directory_iterator(kSource / "content")) {
    if (entry.path().extension() != ".json") continue;
    CollectLabelKeys(Json::parse(ReadFile(entry.path())), entry.path().lexically_relative(kSource).string(),
                     keys);
  }
  return keys;
}

bool HasGlyph(engine::ui::Font& font, char32_t c) {
  if (font.GlyphIndex(c) != 0) return true;
  for (engine::ui::Font* fallback : font.fallbacks)
    if (fallback->GlyphIndex(c) != 0) return true;
  return false;
}

TEST(Texts, EveryKeyIsInAllFourTablesWithTheSamePlaceholders) {
  engine::Context ctx({}, {});
  const auto english = Table(ctx.GetAssets(), "en");
  ASSERT_FALSE(english.empty());
  for (const char* code : kLanguages) {
    const auto table = Table(ctx.GetAssets(), code);
    for (const auto& [key, text] : english) {
      SCOPED_TRACE(std::string(code) + ": " + key);
      ASSERT_TRUE(table.count(key)) << "missing";
      EXPECT_FALSE(table.at(key).empty());
      const auto placeholders = Placeholders(table.at(key));
      EXPECT_EQ(placeholders, Placeholders(text));
      // A text takes one argument ("_$$_") or several ("_$$0$$_"...), never both.
      EXPECT_FALSE(placeholders.count("_$$_") && placeholders.size() > placeholders.count("_$$_"));
    }
    for (const auto& [key, text] : table)
      EXPECT_TRUE(english.count(key)) << code << " has an extra key " << key;
  }
}

TEST(Texts, EveryKeyThatCodeOrALabelAsksForExists) {
  engine::Context ctx({}, {});
  for (const char* code : kLanguages) {
    const auto table = Table(ctx.GetAssets(), code);
    for (const std::string& key : KeysInCode()) EXPECT_TRUE(table.count(key)) << code << " lacks " << key;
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
    for (char32_t c = 0x21; c < 0x7f; ++c) characters += c;
    for (const auto& [key, text] : Table(ctx.GetAssets(), code))
      characters += testing_support::DecodeUtf8(text);
    std::set<char32_t> missing;
    for (char32_t c : characters)
      if (c != ' ' && !HasGlyph(font, c)) missing.insert(c);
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
