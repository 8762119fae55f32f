/*
 * Measures the texts of the shown languages against the English ones and checks that the fonts can
 * draw them. CheckTexts reads English first and puts its keys in check.texts, then compares each
 * language's table with it and hands that table to CheckGlyphs. Last, it gathers the keys of
 * LocalizedText components from the templates, ui and scenes and reports those without a text.
 */
#include <fmt/format.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "ContentCheck.h"
#include "TextRules.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/utility/BaseExtension.h"

namespace contentcheck {

namespace fs = std::filesystem;
using Lang = LocalizationManager::Lang;

// The multiset keeps repeats but no order. A translation may therefore move its placeholders
// about, but using one twice where English has it once makes the two sets differ.
std::multiset<std::string> Placeholders(const std::string& text) {
  // Matches the plain "_$$_" and numbered forms such as "_$$1$$_"; the dollars after the number
  // may be left out, as in "_$$1_".
  static const std::regex kPlaceholder(R"(_\$\$[0-9]*\$?\$?_)");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder); it != std::sregex_iterator();
       ++it)
    found.insert(it->str());
  return found;
}

namespace {

struct Table {
  std::map<std::string, std::string> texts;
  std::map<std::string, std::string> fileOf;  // key -> content key of the file that sets it
};

// If reading throws partway, the entries read so far stay in the table and the caller goes on with
// those.
Table ReadTable(Checker& check, Lang lang) {
  Table table;
  engine::Assets& assets = check.ctx.GetAssets();
  check.Guard(
      Fault::Language, assets.FileName("texts/Localization/" + BaseExtension::ToDescription(lang)), [&] {
        LocalizationManager::ForEachText(
            assets, lang, [&](const std::string& file, const std::string& key, const std::string& text) {
              // A key set more than once keeps its last text, and fileOf moves along with it, so a
              // finding points to the file whose text is in force.
              table.texts[key] = text;
              table.fileOf[key] = file;
            });
      });
  return table;
}

void CheckGlyphs(Checker& check, Lang lang, const Table& table) {
  engine::Assets& assets = check.ctx.GetAssets();
  const std::string fontsFile = assets.FileName(LocalizationManager::kFontsKey);
  const engine::Json* fonts = nullptr;
  check.Guard(Fault::Glyph, fontsFile, [&] { fonts = &assets.Load(LocalizationManager::kFontsKey); });
  if (!fonts) return;
  const auto [labelKey, assetKey] = LocalizationManager::FontKeysOf(lang);
  // Each of the language's two fonts is tested against the whole table, so a character that both
  // lack gives two findings.
  for (const char* fontKey : {labelKey, assetKey}) {
    const auto entry = fonts->find(fontKey);
    engine::ui::FontLibrary& library = check.ctx.GetUi().Fonts();
    if (entry == fonts->end() || !entry->is_string() || !library.Has(entry->get<std::string>())) {
      check.Add(Fault::Glyph, fontsFile, std::string("/") + fontKey, "no font of the theme under this key");
      continue;
    }
    engine::ui::Font& font = library.Get(entry->get<std::string>());
    // Beside the table: numbers and names built at run time, the no-break space and the ellipsis.
    std::u32string runtime = U"\u00a0\u2026";
    // Adds the printable ASCII characters, 0x21 to 0x7e, leaving out the space.
    for (char32_t c = 0x21; c < 0x7f; ++c) runtime += c;
    for (char32_t c : runtime)
      if (!HasGlyph(font, c))
        check.Add(Fault::Glyph, fontsFile, std::string("/") + fontKey,
                  fmt::format("{} has no glyph for U+{:04X}", font.Name(), static_cast<uint32_t>(c)));
    for (const auto& [key, text] : table.texts) {
      std::set<char32_t> missing;
      // Spaces and line breaks need no glyph. The set lists a character once for each text,
      // however often it occurs there.
      for (char32_t c : engine::ui::TextLayout::CodePoints(text))
        if (c != ' ' && c != '\n' && !HasGlyph(font, c)) missing.insert(c);
      if (missing.empty()) continue;
      std::string list;
      for (char32_t c : missing) list += fmt::format(" U+{:04X}", static_cast<uint32_t>(c));
      check.Add(Fault::Glyph, assets.FileName(table.fileOf.at(key)), "/" + key,
                fmt::format("{} ({}) has no glyph for{}", font.Name(), fontKey, list));
    }
  }
}

}  // namespace

// Glyph index 0 is the font's slot for a missing character, so any other index means it can be
// drawn. The font's direct fallbacks are asked next, but not the fallbacks of those.
bool HasGlyph(engine::ui::Font& font, char32_t c) {
  if (font.GlyphIndex(c) != 0) return true;
  for (engine::ui::Font* fallback : font.fallbacks)
    if (fallback->GlyphIndex(c) != 0) return true;
  return false;
}

// Searches the whole JSON and not just component lists, so a label is found at any depth. The map
// goes by path, which lets two labels with the same text key each be reported at their own place;
// a label with an empty key is left out.
void LabelKeys(const engine::Json& node, const std::string& path, std::map<std::string, std::string>& keys) {
  if (node.is_object()) {
    if (node.value("type", "") == "LocalizedText" && node.contains("key") && node["key"].is_string() &&
        !node["key"].get<std::string>().empty())
      keys.emplace(path + "/key", node["key"].get<std::string>());
    for (auto it = node.begin(); it != node.end(); ++it) LabelKeys(*it, path + "/" + it.key(), keys);
  } else if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i) LabelKeys(node[i], path + "/" + std::to_string(i), keys);
  }
}

void CheckTexts(Checker& check) {
  engine::Assets& assets = check.ctx.GetAssets();
  const Table english = ReadTable(check, Lang::EN);
  for (const auto& [key, text] : english.texts) check.texts.insert(key);
  for (const Lang lang : LocalizationManager::kShownLangs) {
    // English takes part in the loop as well if it is among the shown languages. Compared with
    // itself it can only show empty texts and mixed placeholders, but its glyphs are checked like
    // the others.
    const Table table = lang == Lang::EN ? english : ReadTable(check, lang);
    const std::string mainFile = assets.FileName("texts/Localization/" + BaseExtension::ToDescription(lang));
    for (const auto& [key, text] : english.texts) {
      const auto found = table.texts.find(key);
      if (found == table.texts.end()) {
        check.Add(Fault::Language, mainFile, "/" + key, "missing; English has it");
        continue;
      }
      // ReadTable fills both maps together, so a key found in texts is in fileOf too and at does
      // not throw.
      const std::string file = assets.FileName(table.fileOf.at(key));
      if (found->second.empty()) check.Add(Fault::Language, file, "/" + key, "empty text");
      const auto placeholders = Placeholders(found->second);
      if (placeholders != Placeholders(text))
        check.Add(Fault::Language, file, "/" + key, "its placeholders differ from the English text's");
      // For "_$$_ of _$$1$$_" the set holds 2 placeholders of which 1 is plain, and 2 > 1 is
      // reported. "_$$_ of _$$_" gives 2 and 2 and passes.
      if (placeholders.count("_$$_") && placeholders.size() > placeholders.count("_$$_"))
        check.Add(Fault::Language, file, "/" + key, "mixes \"_$$_\" with numbered placeholders");
    }
    for (const auto& [key, text] : table.texts)
      if (!english.texts.count(key))
        check.Add(Fault::Language, assets.FileName(table.fileOf.at(key)), "/" + key, "a key English lacks");
    CheckGlyphs(check, lang, table);
  }
  for (const std::string folder : {"templates", "ui", "scenes"})
    for (const std::string& file : assets.Keys(folder)) {
      std::map<std::string, std::string> keys;
      check.Guard(Fault::Load, assets.FileName(file), [&] { LabelKeys(assets.Load(file), "", keys); });
      for (const auto& [path, key] : keys)
        if (!check.HasText(key))
          check.Add(Fault::Text, assets.FileName(file), path, "no text \"" + key + "\"");
    }
}

}  // namespace contentcheck
