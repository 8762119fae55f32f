/*
 * Picks one language from the device's preference list, loads its two fonts and merges its text
 * files into one map that answers the lookups. Loading happens in OnCreate or at the first lookup,
 * whichever comes first, and loaded_ keeps later lookups from repeating it. The lookups all end in
 * FindLocalizedValue and differ in what they give for a missing key and in filling placeholders.
 * ForEachText and ChooseLang are static and leave the manager's state alone, so they can be used
 * without loading anything.
 */
#include "foundation/localization/LocalizationManager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "engine/core/Log.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiSystem.h"
#include "foundation/device/BaseUtilities.h"
#include "foundation/utility/BaseExtension.h"

namespace {

using Lang = LocalizationManager::Lang;

constexpr std::string_view kTablesFolder = "texts/Localization/";

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement that itself contains `from` is
  // not replaced again and the loop ends.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::pair<const char*, const char*> LocalizationManager::FontKeysOf(Lang lang) {
  switch (lang) {
    case Lang::JA:
      return {"JA", "JA_SDF"};
    case Lang::KO:
      return {"KO", "KO_SDF"};
    case Lang::ZH_HANT:
      return {"ZH_T", "ZH_T_SDF"};
    // EN, and also ZH, which has no font keys of its own.
    default:
      return {"EN", "EN_SDF"};
  }
}

std::optional<std::string_view> EnumDescription(Lang lang) {
  switch (lang) {
    case Lang::EN:
      return "en";
    case Lang::ZH:
      return "zh-Hans";
    case Lang::JA:
      return "ja";
    case Lang::KO:
      return "ko";
    case Lang::ZH_HANT:
      return "zh-Hant";
  }
  return std::nullopt;
}

std::optional<Lang> LocalizationManager::ChooseLang(std::string_view preferredLanguages) {
  struct Prefix {
    std::string_view start;
    Lang lang;
  };
  // Tested in this order: simplified Chinese ("zh-cn") matches nothing and is passed over.
  static constexpr std::array<Prefix, 7> kPrefixes{{{"zh-hant", Lang::ZH_HANT},
                                                    {"zh-tw", Lang::ZH_HANT},
                                                    {"zh-hk", Lang::ZH_HANT},
                                                    {"ja", Lang::JA},
                                                    {"jp", Lang::JA},
                                                    {"ko", Lang::KO},
                                                    {"en", Lang::EN}}};
  const std::string lowered = Lower(preferredLanguages);
  std::string_view rest = lowered;
  // The device's order outranks the order of the prefixes: an entry is tried against the whole
  // list before the next one is looked at. "fr-FR,ja-JP" is lowered to "fr-fr,ja-jp"; "fr-fr"
  // matches nothing and is cut off with its comma, then "ja-jp" starts with "ja" and gives JA.
  while (true) {
    const size_t comma = rest.find(',');
    const std::string_view entry = rest.substr(0, comma);
    for (const Prefix& prefix : kPrefixes)
      if (entry.starts_with(prefix.start)) return prefix.lang;
    if (comma == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(comma + 1);
  }
}

std::string LocalizationManager::LoadFont(std::string_view fontKey) {
  engine::Assets& assets = Ctx().GetAssets();
  const engine::Json& fonts = assets.Load(kFontsKey);
  const auto entry = fonts.find(fontKey);
  if (entry == fonts.end() || !entry->is_string())
    throw engine::ContentError(assets.FileName(kFontsKey), "/" + std::string(fontKey),
                               "the font key is missing; every language needs its two");
  const std::string name = entry->get<std::string>();
  engine::ui::FontLibrary& library = Ctx().GetUi().Fonts();
  // Checked before the font is asked for, so that a wrong name is reported with the fonts file and
  // the key that holds it.
  if (!library.Has(name))
    throw engine::ContentError(assets.FileName(kFontsKey), "/" + std::string(fontKey),
                               "the UI theme has no font \"" + name + "\"");
  library.Get(name);
  return name;
}

void LocalizationManager::OnCreate() {
  EnsureLoaded();
}

void LocalizationManager::EnsureLoaded() {
  if (!loaded_) LoadLocalizedText();
}

void LocalizationManager::LoadLocalizedText() {
  // Set before the work starts, so that a lookup made while this runs does not begin a second
  // load.
  loaded_ = true;
  const auto english = FontKeysOf(Lang::EN);
  // The English fonts stay in use when no preferred entry matches; currentLang_ then keeps its
  // value, which is EN unless SetCurrentLang changed it.
  currentFont_ = LoadFont(english.first);
  currentFontAsset_ = LoadFont(english.second);
  if (const std::optional<Lang> chosen = ChooseLang(BaseUtilities::GetSystemPreferedLanguages())) {
    currentLang_ = *chosen;
    const auto keys = FontKeysOf(*chosen);
    currentFont_ = LoadFont(keys.first);
    currentFontAsset_ = LoadFont(keys.second);
  }
  MergeTable(currentLang_);
}

void LocalizationManager::MergeTable(Lang lang) {
  ForEachText(Ctx().GetAssets(), lang,
              [this](const std::string&, const std::string& key, const std::string& text) {
                // A later file wins: a key found in both the main table and a topic's file ends up
                // with the topic's text. Nothing is cleared first, so texts merged earlier remain
                // unless the same key comes again.
                localizedText_.insert_or_assign(key, text);
              });
}

void LocalizationManager::ForEachText(engine::Assets& assets, Lang lang, const TextVisitor& visit) {
  const std::string key = std::string(kTablesFolder) + BaseExtension::ToDescription(lang);
  std::vector<std::string> files = assets.Keys(key);
  // Each topic may keep its texts in a file of its own beside the main table.
  files.insert(files.begin(), key);
  // Files are checked as the walk reaches them, so `visit` may already have received many texts
  // when a bad one throws.
  for (const std::string& file : files) {
    const engine::Json& table = assets.Load(file);
    if (!table.is_object())
      throw engine::ContentError(assets.FileName(file), "", "expected an object of texts");
    for (auto it = table.begin(); it != table.end(); ++it) {
      if (!it->is_string())
        throw engine::ContentError(assets.FileName(file), "/" + it.key(), "expected a text");
      visit(file, it.key(), it->get<std::string>());
    }
  }
}

std::optional<std::string> LocalizationManager::FindLocalizedValue(std::string_view key) {
  EnsureLoaded();
  // The map compares with std::less<>, so the view is looked up without building a string.
  const auto found = localizedText_.find(key);
  if (found == localizedText_.end()) return std::nullopt;
  return found->second;
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) {
  // A text that is present but empty counts as found and is returned as it is; only an absent key
  // goes on to the message.
  if (std::optional<std::string> text = FindLocalizedValue(key)) return *std::move(text);
  // Shown to the player as the missing-text message; logged once, so tools can name the gap.
  if (reportedMissing_.insert(std::string(key)).second)
    engine::LogError("no text \"{}\" in the {} table", key, BaseExtension::ToDescription(currentLang_));
  return MISSING_TEXT_STRING;
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key, std::string_view resultIfMiss) {
  // Does not pass through the overload above, so a key missing here is neither logged nor
  // remembered as reported.
  return FindLocalizedValue(key).value_or(std::string(resultIfMiss));
}

std::string LocalizationManager::GetLocalizedValueWithArgs(std::string_view key, const Args& args) {
  std::string text = GetLocalizedValue(key);
  // With exactly one argument only the unnumbered placeholder is filled, and a "_$$0$$_" in the
  // text would stay as it stands.
  if (args.size() == 1) {
    ReplaceAll(text, PLACE_HOLDER_KEY, args[0].value_or(""));
  } else {
    // With the arguments "A" and "B", "_$$0$$_ vs _$$1$$_" becomes "A vs B". With no arguments the
    // loop does not run and the text comes back unchanged.
    for (size_t i = 0; i < args.size(); ++i)
      ReplaceAll(text, PLACE_HOLDER_PREFIX_KEY + std::to_string(i) + PLACE_HOLDER_SUFFIX_KEY,
                 args[i].value_or(""));
  }
  return text;
}
