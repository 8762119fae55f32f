/*
 * Expands a JSON node into its final form, creates its object and fills it, working from the root
 * down. BuildNode calls Expand, which pulls in a named template through TemplateRoot and Merge,
 * then recurses into the children, whose own templates are expanded only when their turn comes.
 * Build and BuildAll wrap this in a CreationHold and collect reference fixes in one list, which
 * runs after the last node exists and before the hold ends.
 */
#include "engine/assets/ObjectBuilder.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace engine {

namespace detail {

// ReadField has already checked that j is a string. The result is never null, so callers
// dereference it directly.
Object* ResolveObject(const Json& j, const FieldContext& at) {
  const std::string path = j.get<std::string>();
  Object* target = at.resolve ? at.resolve(path) : nullptr;
  if (!target) at.Fail("no object at \"" + path + "\"");
  return target;
}

std::vector<Component*> ComponentsOf(Object& object) {
  std::vector<Component*> all;
  for (auto& c : object.Components()) all.push_back(c.get());
  return all;
}

}  // namespace detail

namespace {

// Merges two lists of objects, matching entries by `key`; unmatched entries are appended.
Json MergeList(const Json& base, const Json& over, const char* key) {
  Json merged = base;
  // Appended entries are searched too, so with base [A] and over [B, B] the second B merges into
  // the first and the result has two entries. Only the first entry with an equal key is changed.
  for (const Json& item : over) {
    bool matched = false;
    if (item.is_object() && item.contains(key))
      for (Json& existing : merged)
        if (existing.is_object() && existing.contains(key) && existing[key] == item[key]) {
          existing = ObjectBuilder::Merge(existing, item);
          matched = true;
          break;
        }
    if (!matched) merged.push_back(item);
  }
  return merged;
}

int LayerOf(World& world, const Json& j, const FieldContext& at) {
  if (j.is_number_integer()) {
    const int layer = j.get<int>();
    // Both ends are allowed: 0 and 31 pass, -1 and 32 fail.
    if (layer < 0 || layer > 31) at.Fail("a layer is 0 to 31");
    return layer;
  }
  if (!j.is_string()) at.Fail("expected a layer name or number");
  const int layer = world.LayerIndex(j.get<std::string>());
  if (layer < 0) at.Fail("unknown layer \"" + j.get<std::string>() + "\"");
  return layer;
}

}  // namespace

ObjectBuilder::ObjectBuilder(Assets& assets, World& world) : assets_(assets), world_(world) {}

// Only "components" and "children" merge entry by entry; other keys are replaced whole. Base {tag:
// a, layer: 3} with over {tag: b} gives {tag: b, layer: 3}. If either side is not an object, over
// wins outright.
Json ObjectBuilder::Merge(const Json& base, const Json& over) {
  if (!base.is_object() || !over.is_object()) return over;
  Json merged = base;
  for (auto it = over.begin(); it != over.end(); ++it) {
    const std::string& key = it.key();
    if (key == "components" && merged.contains(key))
      merged[key] = MergeList(merged[key], it.value(), "type");
    else if (key == "children" && merged.contains(key))
      merged[key] = MergeList(merged[key], it.value(), "name");
    else
      merged[key] = it.value();
  }
  return merged;
}

Json ObjectBuilder::TemplateRoot(const std::string& name) {
  const std::string key = "templates/" + name;
  const Json& file = assets_.Load(key);
  FieldContext at;
  const std::string fileName = assets_.FileName(key);
  at.file = &fileName;
  if (!file.contains("objects") || !file["objects"].is_array() || file["objects"].size() != 1)
    at.Child("objects").Fail("a template holds exactly one root object");
  Json root = file["objects"][0];
  // The extended template is merged beneath this root first, and Expand then puts a template named
  // by the root beneath that result. A plain value set in all three comes from this file; the
  // extended template is next in rank and the named one last.
  if (file.contains("extends")) {
    if (!file["extends"].is_string()) at.Child("extends").Fail("expected a template name");
    root = Merge(TemplateRoot(file["extends"].get<std::string>()), root);
  }
  return Expand(root, at.Child("objects").Child(size_t{0}));
}

Json ObjectBuilder::Expand(const Json& node, const FieldContext& at) {
  if (!node.is_object()) at.Fail("expected an object");
  if (!node.contains("template")) return node;
  if (!node["template"].is_string()) at.Child("template").Fail("expected a template name");
  const std::string name = node["template"].get<std::string>();
  Json over = node;
  // BuildNode rejects "template" as an unknown key, so it must not survive into the merged node.
  over.erase("template");
  Json merged = Merge(TemplateRoot(name), over);
  // A bare {template: Hero} becomes an object named "Hero" when the template's root has no name
  // either.
  if (!merged.contains("name")) merged["name"] = name;
  return merged;
}

Object& ObjectBuilder::Build(const Json& node, const std::string& file, Object* parent, Scene* scene) {
  FieldContext at;
  at.file = &file;
  std::vector<std::function<void()>> deferred;
  Object* treeRoot = nullptr;
  World::CreationHold hold(world_);
  Object& built = BuildNode(node, at, parent, scene, deferred, treeRoot);
  // Runs while the hold still stands, so references are set before any creation step can use them.
  for (auto& fix : deferred) fix();
  return built;
}

void ObjectBuilder::BuildAll(const Json& file, const std::string& fileName, Scene& scene) {
  FieldContext at;
  at.file = &fileName;
  if (!file.is_object() || !file.contains("objects") || !file["objects"].is_array())
    at.Child("objects").Fail("expected a list of objects");
  World::CreationHold hold(world_);
  std::vector<std::function<void()>> deferred;
  const Json& objects = file["objects"];
  for (size_t i = 0; i < objects.size(); ++i) {
    // Fresh for each root, so relative paths start at their own root object, while the shared
    // deferred list lets a "/" path reach a root that comes later in the file.
    Object* treeRoot = nullptr;
    BuildNode(objects[i], at.Child("objects").Child(i), nullptr, &scene, deferred, treeRoot);
  }
  for (auto& fix : deferred) fix();
}

Object& ObjectBuilder::BuildNode(const Json& raw, const FieldContext& at, Object* parent, Scene* scene,
                                 std::vector<std::function<void()>>& deferred, Object*& treeRoot,
                                 Object* templateRoot) {
  const Json node = Expand(raw, at);
  static const char* const kKeys[] = {"name",  "position", "rotation",   "scale",   "tag",
                                      "layer", "active",   "components", "children"};
  // Checked before the object is created, so a misspelt key leaves no object behind for this node.
  for (auto it = node.begin(); it != node.end(); ++it)
    if (std::find_if(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return it.key() == k; }) ==
        std::end(kKeys))
      at.Child(it.key()).Fail("unknown key");

  std::string name = "Object";
  if (node.contains("name")) ReadField(name, node["name"], at.Child("name"));
  Object& object = parent ? parent->CreateChild(name) : world_.Create(name, scene);
  if (!treeRoot) treeRoot = &object;
  // A template placed inside another keeps its own paths: they are tried from its root first.
  if (raw.is_object() && raw.contains("template")) templateRoot = &object;

  FieldContext fields = at;
  // Copied into locals because the resolver runs after this call has returned. inner is null
  // unless the node sits in a template nested below the tree's root.
  Object* root = treeRoot;
  Object* inner = templateRoot != treeRoot ? templateRoot : nullptr;
  fields.deferred = &deferred;
  // "/Meadow/Tree" searches the world, "" and "." give the tree's root even inside a nested
  // template, and "Arm/Hand" is tried below inner, then below root.
  fields.resolve = [this, root, inner](const std::string& path) -> Object* {
    if (!path.empty() && path[0] == '/') return world_.FindByPath(path.substr(1));
    if (path.empty() || path == ".") return root;
    if (inner)
      if (Object* found = inner->Find(path)) return found;
    return root->Find(path);
  };

  if (node.contains("position")) {
    Vec3 p;
    ReadField(p, node["position"], at.Child("position"));
    object.SetLocalPosition(p);
  }
  if (node.contains("rotation")) {
    Quat q;
    ReadField(q, node["rotation"], at.Child("rotation"));
    object.SetLocalRotation(q);
  }
  if (node.contains("scale")) {
    Vec3 s;
    ReadField(s, node["scale"], at.Child("scale"));
    object.SetLocalScale(s);
  }
  if (node.contains("tag")) {
    std::string tag;
    ReadField(tag, node["tag"], at.Child("tag"));
    object.SetTag(tag);
  }
  if (node.contains("layer")) object.SetLayer(LayerOf(world_, node["layer"], at.Child("layer")));

  if (node.contains("components")) {
    const Json& list = node["components"];
    if (!list.is_array()) at.Child("components").Fail("expected a list of components");
    for (size_t i = 0; i < list.size(); ++i) {
      // Built from fields, not at: only component fields may hold object references.
      const FieldContext here = fields.Child("components").Child(i);
      const Json& entry = list[i];
      if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
        here.Fail("a component needs a \"type\"");
      const auto* factory = ComponentRegistry::Global().Find(entry["type"].get<std::string>());
      if (!factory) here.Child("type").Fail("unknown component \"" + entry["type"].get<std::string>() + "\"");
      (*factory)(object, entry, here);
    }
  }
  if (node.contains("children")) {
    const Json& children = node["children"];
    if (!children.is_array()) at.Child("children").Fail("expected a list of objects");
    for (size_t i = 0; i < children.size(); ++i)
      BuildNode(children[i], at.Child("children").Child(i), &object, scene, deferred, treeRoot, templateRoot);
  }
  // Applied last, once components and children are in place, whatever the key order in the file.
  if (node.contains("active")) {
    bool active = true;
    ReadField(active, node["active"], at.Child("active"));
    object.SetActive(active);
  }
  return object;
}

}  // namespace engine
