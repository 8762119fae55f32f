#pragma once
#include <boost/describe/enum.hpp>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/SingletonMono.h"

namespace engine {
class Assets;
}

// Chooses the language once from the device's preferred languages, loads its fonts and its
// text table, and answers texts by key. Code asks through I18N.
class LocalizationManager : public SingletonMono<LocalizationManager> {
 public:
  static constexpr const char* kFullTypeName = "TRVX.Global.Localization.LocalizationManager";

  enum class Lang { EN = 0, ZH = 1, JA = 2, KO = 3, ZH_HANT = 4 };
  BOOST_DESCRIBE_NESTED_ENUM(Lang, EN, ZH, JA, KO, ZH_HANT)
  // The resource name of a language: its table's file and its key in remote texts.
  friend std::optional<std::string_view> EnumDescription(Lang lang);

  using Args = std::vector<std::optional<std::string>>;

  static constexpr const char* MISSING_TEXT_STRING = "Localized text not found.";
  static constexpr const char* PLACE_HOLDER_KEY = "_$$_";
  static constexpr const char* PLACE_HOLDER_PREFIX_KEY = "_$$";
  static constexpr const char* PLACE_HOLDER_SUFFIX_KEY = "$$_";

  // The language the preferred-languages text ("fr-FR,ja-JP") asks for: the first entry
  // that names one of ours; none when no entry does. Entries are not trimmed.
  static std::optional<Lang> ChooseLang(std::string_view preferredLanguages);
  // The shown languages, and the font keys of each: its labels' font, then its font asset.
  static constexpr Lang kShownLangs[] = {Lang::EN, Lang::JA, Lang::KO, Lang::ZH_HANT};
  static std::pair<const char*, const char*> FontKeysOf(Lang lang);
  static constexpr const char* kFontsKey = "texts/Fonts";
  // Every text of a language's table in the order it is merged: the main file, then the file of
  // each topic beside it. A file that is not an object of texts throws a ContentError.
  using TextVisitor =
      std::function<void(const std::string& fileKey, const std::string& key, const std::string& text)>;
  static void ForEachText(engine::Assets& assets, Lang lang, const TextVisitor& visit);
  // The label font of a language's font key ("EN", "JA_SDF"...): a font of the UI theme.
  // Every key is required; an unknown one throws, naming the file.
  std::string LoadFont(std::string_view fontKey);

  void OnCreate() override;

  // Chooses the language and loads fonts and table; a second call chooses again and merges
  // the same table again.
  void LoadLocalizedText();
  std::string GetLocalizedValue(std::string_view key);
  std::string GetLocalizedValue(std::string_view key, std::string_view resultIfMiss);
  std::optional<std::string> FindLocalizedValue(std::string_view key);
  // One argument replaces every "_$$_"; several replace "_$$0$$_", "_$$1$$_"...; a missing
  // argument removes its placeholders.
  std::string GetLocalizedValueWithArgs(std::string_view key, const Args& args);

  Lang CurrentLang() const { return currentLang_; }
  void SetCurrentLang(Lang lang) { currentLang_ = lang; }
  const std::string& JudgeFont() const { return currentFont_; }
  const std::string& JudgeFontAsset() const { return currentFontAsset_; }

 private:
  void EnsureLoaded();
  void MergeTable(Lang lang);

  Lang currentLang_ = Lang::EN;
  std::string currentFont_;
  std::string currentFontAsset_;
  std::map<std::string, std::string, std::less<>> localizedText_;
  std::set<std::string, std::less<>> reportedMissing_;
  bool loaded_ = false;
};
