/*
 * Reads the program's C++ sources as plain text and checks that the names they pass to chosen
 * calls exist in the content. NamesInCode searches the files for those calls and gathers each name
 * with its place; CheckCodeNames puts every such map to a lookup and reports what is missing.
 * Dialogs go another way, as their name is a template argument: a pattern of their own finds each
 * use, and the layout is opened to look for the class on its root.
 */
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include "ContentCheck.h"
#include "TextRules.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "foundation/sound/SEPlayer.h"
#include "shell/hud/SpriteManager.h"

namespace contentcheck {

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
  // A file that cannot be opened gives an empty string, and so no names.
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

template <class Visit>
void ForEachSourceFile(const fs::path& source, Visit&& visit) {
  // Without a source path, or a src folder in it, nothing is visited: the checks then find no
  // names and report nothing.
  if (source.empty() || !fs::is_directory(source / "src")) return;
  for (const auto& entry : fs::recursive_directory_iterator(source / "src")) {
    const std::string ext = entry.path().extension().string();
    // Files are named relative to the source root, so a report reads src/..., wherever the tree
    // lies.
    if (ext == ".cpp" || ext == ".h")
      visit(entry.path().lexically_relative(source).string(), Read(entry.path()));
  }
}

int LineOf(const std::string& code, long at) {
  return 1 + static_cast<int>(std::count(code.begin(), code.begin() + at, '\n'));
}

}  // namespace

// Maps each name to one place that uses it. An argument that is neither a string literal nor a
// constant found in the same file is left out, so a name passed in a variable goes unchecked.
std::map<std::string, NamedInCode> NamesInCode(const fs::path& source,
                                               const std::vector<std::string>& calls) {
  // Group 1 is a literal, group 2 a constant's name. The bracket must follow the call's name, so
  // the search for I18N::Text passes over I18N::TextWithArgs( and leaves it to its own entry.
  static const std::regex kArgument(R"re(^\(\s*(?:"([^"]+)"|(k[A-Z][A-Za-z0-9_]*)\b))re");
  static const std::regex kConstant(R"re(\b(k[A-Z][A-Za-z0-9_]*)\s*(?:\[\])?\s*=\s*"([^"]*)")re");
  std::map<std::string, NamedInCode> found;
  ForEachSourceFile(source, [&](const std::string& file, const std::string& code) {
    std::optional<std::map<std::string, std::string>> constants;
    for (const std::string& call : calls)
      for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + call.size())) {
        // Only the argument right after the call's name, on a short stretch of the code.
        const size_t from = at + call.size();
        const std::string stretch = code.substr(from, 200);
        std::smatch match;
        if (!std::regex_search(stretch, match, kArgument)) continue;
        std::string name = match[1].str();
        if (!match[1].matched) {
          // The file's constants are gathered once, when the first call that needs them turns up;
          // most of the cost is a regex run over the whole file. If a name is defined twice, the
          // first value stays.
          if (!constants) {
            constants.emplace();
            for (auto it = std::sregex_iterator(code.begin(), code.end(), kConstant);
                 it != std::sregex_iterator(); ++it)
              constants->emplace((*it)[1].str(), (*it)[2].str());
          }
          const auto constant = constants->find(match[2].str());
          if (constant == constants->end()) continue;  // defined elsewhere: not followed
          name = constant->second;
        }
        // emplace keeps the first place met, so a missing name is reported once however many calls
        // use it. The line is that of the call, even when its argument stands on the next one.
        found.emplace(name, NamedInCode{file, LineOf(code, static_cast<long>(at))});
      }
  });
  return found;
}

std::map<std::string, NamedInCode> TextKeysInCode(const fs::path& source) {
  return NamesInCode(source, {"I18N::Text", "I18N::TextWithArgs", "I18N::OptionalText", "GetLocalizedValue",
                              "GetLocalizedValueWithArgs", "SetDescribe", "ShowTip", "SetDescriptionByKey"});
}

void CheckCodeNames(Checker& check) {
  const fs::path& source = check.options.source;
  // The line number goes where the checks of JSON files give a path into the document.
  const auto report = [&](Fault fault, const std::map<std::string, NamedInCode>& names,
                          const std::function<bool(const std::string&)>& exists, const char* noun) {
    for (const auto& [name, at] : names)
      if (!exists(name))
        check.Add(fault, at.file, fmt::format("line {}", at.line), fmt::format("no {} \"{}\"", noun, name));
  };
  report(
      Fault::Text, TextKeysInCode(source), [&](const std::string& key) { return check.HasText(key); },
      "text");
  report(
      Fault::Sound,
      NamesInCode(source, {"PlayOneShotByName", "PlayContinuousSound", "StopContinuousSound",
                           "FadeOutContinuousSound", "GetAudioClip"}),
      [&](const std::string& name) { return check.IsEffect(name); }, "sound effect");
  report(
      Fault::Template, NamesInCode(source, {"Instantiate"}),
      [&](const std::string& name) { return check.HasTemplate(name); }, "template");
  // The dot and arrow limit the search to member calls, and the names are bare, so the ui/ folder
  // is put before them.
  report(
      Fault::Template, NamesInCode(source, {".Open", "->Open"}),
      [&](const std::string& name) { return check.ctx.GetAssets().Exists("ui/" + name); },
      "layout in content/ui");
  // FindSite needs its own entry, since ".Site" does not occur in it; a call to .Sites() is passed
  // over because an "s" comes before the bracket.
  report(
      Fault::Template, NamesInCode(source, {".Site", "->Site", "FindSite"}),
      [&](const std::string& name) { return check.HasSite(name); }, "site in content/island/sites.json");
  SpriteManager& sprites = SpriteManager::Instance();
  // For the icons, a null pointer from the sprite manager means that the name is unknown.
  report(
      Fault::Icon, NamesInCode(source, {"GetFunctionIcons"}),
      [&](const std::string& name) { return sprites.GetFunctionIcons(name) != nullptr; }, "function icon");
  report(
      Fault::Icon, NamesInCode(source, {"GetGoodsIcon"}),
      [&](const std::string& name) { return sprites.GetGoodsIcon(name) != nullptr; }, "goods icon");
  report(
      Fault::Icon, NamesInCode(source, {"GetEnemyIcon"}),
      [&](const std::string& name) { return sprites.GetEnemyIcon(name) != nullptr; }, "enemy icon");
  // A dialog loads the layout named by its class, which carries the class on its root.
  static const std::regex kDialog(R"(GetDialog<\s*([A-Za-z_][A-Za-z0-9_]*)\s*>)");
  // Each use is checked by itself, not gathered by name, so a dialog asked for in two places is
  // looked up twice.
  ForEachSourceFile(source, [&](const std::string& file, const std::string& code) {
    for (auto it = std::sregex_iterator(code.begin(), code.end(), kDialog); it != std::sregex_iterator();
         ++it) {
      const std::string name = (*it)[1].str();
      const std::string key = "ui/" + name;
      const std::string where = fmt::format("line {}", LineOf(code, it->position(0)));
      if (name == "T") continue;  // the template itself
      if (!check.ctx.GetAssets().Exists(key)) {
        check.Add(Fault::Template, file, where,
                  fmt::format("the dialog {} has no layout content/ui/{}.json", name, name));
        continue;
      }
      // Stays false when the layout has no filled objects array, so such a file is reported below
      // as well. Only the first object counts as the root.
      bool carried = false;
      check.Guard(Fault::Load, check.FileOf(key), [&] {
        const Json& layout = check.ctx.GetAssets().Load(key);
        if (!layout.contains("objects") || !layout["objects"].is_array() || layout["objects"].empty()) return;
        for (const Json& component : layout["objects"][0].value("components", Json::array()))
          if (component.value("type", "") == name) carried = true;
      });
      if (!carried)
        check.Add(Fault::Template, check.FileOf(key), "/objects/0/components", "the root carries no " + name);
    }
  });
}

}  // namespace contentcheck
