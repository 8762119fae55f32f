/*
 * Checks the object trees under templates, ui and scenes by reading and by building them, and then
 * builds the models. A first pass gathers the template names that trees place. In the second,
 * CheckTree goes down the nodes of each tree and CheckComponent uses kFieldRules to find names
 * that lead nowhere; ObjectBuilder then builds the tree in a scratch scene, so that errors of the
 * build become findings too. The scene is emptied after each tree and unloaded after the last.
 */
#include <fmt/format.h>

#include "ContentCheck.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/render/MeshData.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace contentcheck {

namespace {

// What a component's field names, by component type and field.
enum class Names { Template, Model, Sound, Controller, Clip, Sprite, Site };
struct FieldRule {
  const char* type;
  const char* field;  // nullptr: every field of the component
  Names names;
};
// CheckComponent lets the last matching rule win, whereas the table check takes the first. No two
// of these rules overlap, so their order has no effect; it would if a rule for a single field were
// added beside one with a null field.
const FieldRule kFieldRules[] = {
    {"MeshRenderer", "model", Names::Model},
    {"MeshCollider", "model", Names::Model},
    {"AudioSource", "clip", Names::Sound},
    {"Projectile", "sound", Names::Sound},
    {"TriggerableAnimal", "startMoveSound", Names::Sound},
    {"Animator", "controller", Names::Controller},
    {"Animator", "overrides", Names::Clip},
    {"Image", "sprite", Names::Sprite},
    {"IslandSiteAnchor", "site", Names::Site},
    {"ScrollList", "rowTemplate", Names::Template},
    {"ArrowGuiderPresenter", "arrow", Names::Template},
    {"Fog", "singleFog", Names::Template},
    {"MainUIPresenter", "weaponBag", Names::Template},
    {"EarlyAccessNpcBuildPresenter", "npcObj", Names::Template},
    {"EarlyAccessBridgePresenter", "princessPrefab", Names::Template},
    {"EarlyAccessFightTriggerPresenter", "princessPrefab", Names::Template},
    {"HatContainer", nullptr, Names::Template},
    {"ParticleContainer", nullptr, Names::Template},
    {"LootsContainer", nullptr, Names::Template},
};

// Fields named like these name templates in any component.
bool NamesATemplate(const std::string& field) {
  // Only the ending counts, and case matters: "arrowPrefab" and "prefab" are taken, "PrefabName"
  // and "prefabs" are not.
  for (std::string_view tail : {"Prefab", "prefab", "PrefabDict", "Template"})
    if (field.ends_with(tail)) return true;
  return false;
}

bool Exists(Checker& check, Names names, const std::string& value) {
  switch (names) {
    case Names::Template:
      return check.HasTemplate(value);
    case Names::Model:
      return check.HasModel(value);
    case Names::Sound:
      return check.HasSound(value);
    case Names::Controller:
      return check.HasController(value);
    case Names::Clip:
      return check.HasClip(value);
    case Names::Sprite:
      return check.HasSprite(value);
    case Names::Site:
      return check.HasSite(value);
  }
  return false;
}

const char* Noun(Names names) {
  switch (names) {
    case Names::Template:
      return "template";
    case Names::Model:
      return "model";
    case Names::Sound:
      return "sound";
    case Names::Controller:
      return "animation controller";
    case Names::Clip:
      return "animation clip";
    case Names::Sprite:
      return "sprite of the theme";
    case Names::Site:
      return "site in content/island/sites.json";
  }
  return "?";
}

// A missing animation controller counts as a Clip fault, and models and sites fall to Template
// together with the templates.
Fault FaultOf(Names names) {
  switch (names) {
    case Names::Sound:
      return Fault::Sound;
    case Names::Controller:
    case Names::Clip:
      return Fault::Clip;
    case Names::Sprite:
      return Fault::Icon;
    default:
      return Fault::Template;
  }
}

// Every text in a field's value: the value itself, the items of a list, the values of a map (the
// keys too for clip overrides, which name the clip replaced).
void ForEachName(const engine::Json& value, const std::string& path, bool keysToo,
                 const std::function<void(const std::string&, const std::string&)>& visit) {
  // A value that is no string, list or object, such as a number, fits none of the branches and is
  // passed over in silence.
  if (value.is_string()) {
    visit(value.get<std::string>(), path);
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i)
      ForEachName(value[i], path + "/" + std::to_string(i), keysToo, visit);
  } else if (value.is_object()) {
    // Only the keys of the outermost object count as names, since keysToo goes down as false from
    // here, while a list hands it on unchanged. For overrides of {"Run": "RunFast"}, visit gets
    // "Run" and then "RunFast", both with a path that ends in "/overrides/Run".
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (keysToo) visit(it.key(), path + "/" + it.key());
      ForEachName(*it, path + "/" + it.key(), false, visit);
    }
  }
}

void CheckComponent(Checker& check, const std::string& file, const engine::Json& component,
                    const std::string& path) {
  // CheckTree calls this only for an object whose "type" is a string, so the lookup and the
  // conversion hold.
  const std::string type = component["type"].get<std::string>();
  for (auto it = component.begin(); it != component.end(); ++it) {
    const std::string& field = it.key();
    if (field == "type") continue;
    std::optional<Names> names;
    for (const FieldRule& rule : kFieldRules)
      if (type == rule.type && (!rule.field || field == rule.field)) names = rule.names;
    // The ending is tried only when no rule fitted, so a rule can give a field that ends in
    // "Prefab" another meaning. A field that neither covers is skipped.
    if (!names && NamesATemplate(field)) names = Names::Template;
    if (!names) continue;
    // Particle pools also hold sizes and counts beside their template names.
    ForEachName(*it, path + "/" + field, *names == Names::Clip,
                [&](const std::string& name, const std::string& at) {
                  if (!name.empty() && !Exists(check, *names, name))
                    check.Add(FaultOf(*names), file, at, fmt::format("no {} \"{}\"", Noun(*names), name));
                });
  }
}

// Every component in a tree of objects, and every template a node places or extends.
void CheckTree(Checker& check, const std::string& file, const engine::Json& node, const std::string& path) {
  // A list adds the index to the path, so the second child of a file's first object is reported
  // under "/objects/0/children/1".
  if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i) CheckTree(check, file, node[i], path + "/" + std::to_string(i));
    return;
  }
  if (!node.is_object()) return;
  for (const char* key : {"template", "extends"})
    if (node.contains(key) && node[key].is_string() && !check.HasTemplate(node[key].get<std::string>()))
      check.Add(Fault::Template, file, path + "/" + key,
                fmt::format("no template \"{}\"", node[key].get<std::string>()));
  if (node.contains("components") && node["components"].is_array()) {
    const engine::Json& list = node["components"];
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].is_object() && list[i].contains("type") && list[i]["type"].is_string())
        CheckComponent(check, file, list[i], path + "/components/" + std::to_string(i));
  }
  // Nodes are followed through these two keys only; an object held under any other key is not
  // searched as a node.
  for (const char* key : {"objects", "children"})
    if (node.contains(key)) CheckTree(check, file, node[key], path + "/" + key);
}

}  // namespace

void CheckTemplates(Checker& check) {
  engine::Assets& assets = check.ctx.GetAssets();
  engine::World& world = check.ctx.GetWorld();
  engine::ObjectBuilder builder(assets, world);
  // One scratch scene serves all the trees, which is why its roots are destroyed after each build.
  engine::Scene& scene = world.CreateScene("ContentCheck");
  // Templates that other files place: a failure on their own may be a path that only resolves
  // where they are placed, and the placing file's build covers them.
  std::set<std::string> placed;
  // This pass has to finish before the next one begins, because a template may be placed by a file
  // that comes later in the order.
  for (const std::string folder : {"templates", "ui", "scenes"})
    for (const std::string& key : assets.Keys(folder))
      check.Guard(Fault::Load, assets.FileName(key), [&] {
        ForEachString(
            assets.Load(key), "",
            [&](const std::string& member, const std::string&, const std::string& value, const Json&) {
              if (member == "template") placed.insert(value);
            });
      });
  for (const std::string folder : {"templates", "ui", "scenes"})
    for (const std::string& key : assets.Keys(folder)) {
      const std::string file = assets.FileName(key);
      // Stays null when Load throws, and the file is then skipped. A file whose root has no
      // "objects" is skipped too, without a finding.
      const Json* tree = nullptr;
      check.Guard(Fault::Load, file, [&] { tree = &assets.Load(key); });
      if (!tree || !tree->is_object() || !tree->contains("objects")) continue;
      CheckTree(check, file, *tree, "");
      // Built with inactive roots, a tree reads every field and resolves every path, but no
      // component comes to life.
      Json roots = Json::object();
      roots["objects"] = Json::array();
      // Cuts off the folder and its slash: "templates/a/b" becomes "a/b", the form in which trees
      // name a template and in which placed holds it.
      const std::string name = key.substr(folder.size() + 1);
      const bool standalone = folder == "templates";
      // Taken after CheckTree and before the build, so that the resize below drops only what the
      // build added. The missing names that CheckTree found stay reported, even for a placed
      // template.
      const size_t before = check.findings.size();
      check.Guard(Fault::Template, file, [&] {
        if (standalone)
          roots["objects"].push_back(builder.TemplateRoot(name));
        else
          roots["objects"] = (*tree)["objects"];
        // roots holds its own copy of the objects, so switching them off leaves the loaded tree as
        // it was.
        for (Json& root : roots["objects"]) root["active"] = false;
        builder.BuildAll(roots, file, scene);
      });
      if (standalone && placed.count(name)) check.findings.resize(before);
      // Runs over a copy of the list, so that destroying a root cannot disturb the loop if the
      // scene's own list changes. It stands outside the guard, so roots left by a build that
      // failed halfway are removed as well and do not reach the next tree.
      for (engine::Object* root : std::vector<engine::Object*>(scene.Roots())) root->Destroy();
      world.FlushDestroyed();
    }
  world.UnloadScene(scene);
  world.FlushDestroyed();
  // Every model builds: the models it places and the palette colours it names exist.
  for (const std::string& key : assets.Keys("models")) {
    // The palette lies among the models but holds their colours and is not built as a model.
    if (key == "models/palette") continue;
    check.Guard(Fault::Template, assets.FileName(key),
                [&] { assets.Model(key.substr(std::string("models/").size())); });
  }
}

}  // namespace contentcheck
