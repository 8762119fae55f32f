/*
 * Checks the animation data in two passes, controllers first and clips second. Each controller is
 * built and its JSON searched for clip names, and a name without a clip is reported with its place
 * in the file. The other keys under animations are then loaded as clips, and their event names
 * held against those the code lists.
 */
#include <fmt/format.h>

#include "ContentCheck.h"
#include "combat/AnimationEventNames.h"
#include "engine/Context.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/Assets.h"

namespace contentcheck {

namespace {

// Every clip a controller names: its states' clips, blend children and synced motions.
void ClipsOf(const engine::Json& node, const std::string& path,
             const std::function<void(const std::string&, const std::string&)>& visit) {
  if (node.is_object()) {
    // The path grows by one key or index a level: in {"a": [{"clip": "x"}]} the clip x is visited
    // with /a/0/clip. A "clip" that is not a string is searched like any other key.
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (it.key() == "clip" && it->is_string())
        visit(it->get<std::string>(), path + "/clip");
      else
        ClipsOf(*it, path + "/" + it.key(), visit);
    }
  } else if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i) ClipsOf(node[i], path + "/" + std::to_string(i), visit);
  }
}

}  // namespace

void CheckAnimations(Checker& check) {
  engine::Assets& assets = check.ctx.GetAssets();
  engine::AnimationSystem& animation = check.ctx.GetAnimation();
  const std::string controllers = "animations/controllers";
  for (const std::string& key : assets.Keys(controllers)) {
    const std::string file = assets.FileName(key);
    // The folder and its slash are cut off the key, so animations/controllers/a is asked for as a.
    check.Guard(Fault::Clip, file, [&] { animation.Controller(key.substr(controllers.size() + 1)); });
    check.Guard(Fault::Load, file, [&] {
      ClipsOf(assets.Load(key), "", [&](const std::string& clip, const std::string& path) {
        if (!check.HasClip(clip))
          check.Add(Fault::Clip, file, path, fmt::format("no animation clip \"{}\"", clip));
      });
    });
  }
  std::set<std::string> heard(std::begin(AnimationEventNames::kAll), std::end(AnimationEventNames::kAll));
  heard.insert(AnimationEventNames::Footstep);
  for (const std::string& key : assets.Keys("animations")) {
    // Controllers share the prefix but are not clips. The slash matters: a key like
    // animations/controllers_a is still taken as a clip.
    if (key.starts_with(controllers + "/")) continue;
    const std::string file = assets.FileName(key);
    check.Guard(Fault::Clip, file, [&] { animation.Clip(key.substr(std::string("animations/").size())); });
    check.Guard(Fault::Load, file, [&] {
      const engine::Json& clip = assets.Load(key);
      // Leaves only this file's lambda; the loop goes on with the next clip.
      if (!clip.contains("events") || !clip["events"].is_array()) return;
      const engine::Json& events = clip["events"];
      for (size_t i = 0; i < events.size(); ++i) {
        const std::string name = events[i].value("name", "");
        if (!heard.count(name))
          check.Add(Fault::Event, file, fmt::format("/events/{}/name", i),
                    fmt::format("no code listens for the event \"{}\"", name));
      }
    });
  }
}

}  // namespace contentcheck
