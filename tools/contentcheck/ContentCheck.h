#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Context;
}

namespace contentcheck {

using Json = nlohmann::ordered_json;

// The kinds of fault, each a name that the content or the code uses and that does not exist.
enum class Fault { Load, Template, Table, Clip, Event, Icon, Sound, Text, Language, Glyph, Quest };
const char* FaultName(Fault fault);

struct Finding {
  Fault fault = Fault::Load;
  std::string file;  // "content/tables/QuestSOCenter.json", or a source file
  std::string path;  // the JSON path inside it, "/QuestMetaModels/12/QuestParam"
  std::string what;
};

struct Options {
  std::filesystem::path content;  // empty: the checkout's content folder
  std::filesystem::path source;   // the source tree whose literals name texts and sounds; empty: none
};

// Every dangling name of the content, found by loading it the way the game does.
std::vector<Finding> Check(const Options& options);

// One line per finding: "content/templates/Hero.json: /objects/0/components/2/model: Template: ...".
std::string Describe(const Finding& finding);

// What the checks share: the context the content is loaded in and the list being filled.
class Checker {
 public:
  Checker(engine::Context& context, const Options& options) : ctx(context), options(options) {}

  void Add(Fault fault, std::string file, std::string path, std::string what);
  // The display name of a content key's file.
  std::string FileOf(const std::string& key) const;
  // Runs `step`; a content error it throws becomes one finding of `fault`.
  void Guard(Fault fault, const std::string& file, const std::function<void()>& step);

  bool HasTemplate(const std::string& name) const;
  bool HasModel(const std::string& key) const;
  bool HasSound(const std::string& name) const;
  bool HasClip(const std::string& key) const;
  bool HasController(const std::string& key) const;
  // A clip the sound-effect player loads: one labelled "Sound".
  bool IsEffect(const std::string& name) const;
  bool HasText(const std::string& key) const;
  bool HasSprite(const std::string& name) const;
  bool HasSite(const std::string& name) const;

  engine::Context& ctx;
  const Options& options;
  std::vector<Finding> findings;
  // Every key of the English table (the reference language).
  std::set<std::string> texts;
};

void CheckTexts(Checker& check);
void CheckTemplates(Checker& check);
void CheckAnimations(Checker& check);
// The strokes of every enemy and weapon against the clips their figure plays.
void CheckFigures(Checker& check);
void CheckTables(Checker& check);
void CheckIcons(Checker& check);
void CheckSounds(Checker& check);
void CheckQuests(Checker& check);
// What the island streams and the slots it holds.
void CheckIsland(Checker& check);
// The names code hands to lookups: texts, sounds, templates, layouts, icons and dialogs.
void CheckCodeNames(Checker& check);

// Calls `visit` for every string value under `node`, with the member that holds it (for an item
// of a list, the list's member), its JSON path and the object or list it stands in.
void ForEachString(const Json& node, const std::string& path,
                   const std::function<void(const std::string& member, const std::string& path,
                                            const std::string& value, const Json& owner)>& visit,
                   const std::string& member = "", const Json* owner = nullptr);

}  // namespace contentcheck
