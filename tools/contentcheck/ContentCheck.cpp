/*
 * Loads the game's content in an engine context without audio and gathers what the checks find
 * into one list. Check builds the context and a Checker bound to it, runs ten checks in a fixed
 * order and hands the list back. The checks share that Checker: its lookups tell whether a name
 * exists, Add appends a finding, and Guard turns a thrown exception into a finding so that the
 * steps after it still run.
 */
#include "ContentCheck.h"

#include <fmt/format.h>

#include "engine/Context.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "engine/scene/World.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiSystem.h"
#include "foundation/sound/SEPlayer.h"
#include "shell/GameConstant.h"
#include "world/island/IslandLayout.h"

namespace contentcheck {

const char* FaultName(Fault fault) {
  switch (fault) {
    case Fault::Load:
      return "Load";
    case Fault::Template:
      return "Template";
    case Fault::Table:
      return "Table";
    case Fault::Clip:
      return "Clip";
    case Fault::Event:
      return "Event";
    case Fault::Icon:
      return "Icon";
    case Fault::Sound:
      return "Sound";
    case Fault::Text:
      return "Text";
    case Fault::Language:
      return "Language";
    case Fault::Glyph:
      return "Glyph";
    case Fault::Quest:
      return "Quest";
  }
  return "?";
}

// An empty path prints as "/", which keeps four fields in the line: "a.json", no path, Load and
// "bad" give "a.json: /: Load: bad".
std::string Describe(const Finding& finding) {
  return fmt::format("{}: {}: {}: {}", finding.file, finding.path.empty() ? "/" : finding.path,
                     FaultName(finding.fault), finding.what);
}

void Checker::Add(Fault fault, std::string file, std::string path, std::string what) {
  findings.push_back({fault, std::move(file), std::move(path), std::move(what)});
}

std::string Checker::FileOf(const std::string& key) const {
  return ctx.GetAssets().FileName(key);
}

// Findings that the step added before it threw stay in the list; the rest of the step is lost.
void Checker::Guard(Fault fault, const std::string& file, const std::function<void()>& step) {
  try {
    step();
  } catch (const engine::ContentError& error) {
    // The message already names the file and the path inside it.
    const std::string message = error.what();
    const size_t fileEnd = message.find(": ");
    // The npos test matters because npos + 2 would wrap round to 1 and search the message again.
    // "a.json: /x: bad" splits into "a.json", "/x" and "bad"; with fewer than two separators the
    // message is kept whole under the caller's file.
    const size_t pathEnd = fileEnd == std::string::npos ? fileEnd : message.find(": ", fileEnd + 2);
    if (pathEnd == std::string::npos)
      Add(fault, file, "", message);
    else
      Add(fault, message.substr(0, fileEnd), message.substr(fileEnd + 2, pathEnd - fileEnd - 2),
          message.substr(pathEnd + 2));
  } catch (const std::exception& error) {
    Add(fault, file, "", error.what());
  }
}

// An empty name counts as missing instead of asking for the bare folder; the model, sound, clip
// and controller lookups do the same.
bool Checker::HasTemplate(const std::string& name) const {
  return !name.empty() && ctx.GetAssets().Exists("templates/" + name);
}
bool Checker::HasModel(const std::string& key) const {
  return !key.empty() && ctx.GetAssets().Exists("models/" + key);
}
bool Checker::HasSound(const std::string& name) const {
  return !name.empty() && ctx.GetAssets().Exists("sounds/" + name);
}
bool Checker::HasClip(const std::string& key) const {
  return !key.empty() && ctx.GetAssets().Exists("animations/" + key);
}
bool Checker::HasController(const std::string& key) const {
  return !key.empty() && ctx.GetAssets().Exists("animations/controllers/" + key);
}
bool Checker::IsEffect(const std::string& name) const {
  if (!HasSound(name)) return false;
  // Loaded only once the sound is known to exist; anything Load throws passes on to the caller.
  const Json& clip = ctx.GetAssets().Load("sounds/" + name);
  if (!clip.contains("labels") || !clip["labels"].is_array()) return false;
  for (const Json& label : clip["labels"])
    if (label == SEPlayer::kSoundLabel) return true;
  return false;
}
// Answers from the `texts` set alone, so that set must be filled before the first call.
bool Checker::HasText(const std::string& key) const {
  return texts.count(key) > 0;
}
bool Checker::HasSprite(const std::string& name) const {
  return !name.empty() && ctx.GetUi().GetTheme().FindSprite(name) != nullptr;
}

bool Checker::HasSite(const std::string& name) const {
  try {
    return IslandLayout::Instance().FindSite(name) != nullptr;
  } catch (const std::exception&) {
    return false;  // the island check reports why it does not load
  }
}

void ForEachString(const engine::Json& node, const std::string& path,
                   const std::function<void(const std::string& member, const std::string& path,
                                            const std::string& value, const engine::Json& owner)>& visit,
                   const std::string& member, const engine::Json* owner) {
  if (node.is_string()) {
    // The owner is null only when the outermost node is itself a string, which then stands as its
    // own owner.
    visit(member, path, node.get<std::string>(), owner ? *owner : node);
  } else if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it)
      ForEachString(*it, path + "/" + it.key(), visit, it.key(), &node);
  } else if (node.is_array()) {
    // Items keep the member name of their list but get the list as owner: {"a": ["x"]} visits
    // member "a", path "/a/0", value "x". Numbers, booleans and nulls are passed over.
    for (size_t i = 0; i < node.size(); ++i)
      ForEachString(node[i], path + "/" + std::to_string(i), visit, member, &node);
  }
}

std::vector<Finding> Check(const Options& options) {
  engine::ContextOptions contextOptions;
  contextOptions.contentDir = options.content;
  contextOptions.audio = false;
  engine::Context context({}, contextOptions);
  GameConstant::RegisterLayers(context.GetWorld());
  Checker check(context, options);
  CheckTexts(check);
  CheckTemplates(check);
  CheckAnimations(check);
  CheckTables(check);
  CheckFigures(check);
  CheckIcons(check);
  CheckSounds(check);
  CheckIsland(check);
  CheckQuests(check);
  CheckCodeNames(check);
  // A member of a local is not moved implicitly on return, so without std::move the whole list
  // would be copied.
  return std::move(check.findings);
}

}  // namespace contentcheck
