#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldReader.h"

namespace engine {

class Assets;
class Object;
class Scene;
class World;

// Turns object trees of scenes and templates into scene objects. A node may name a
// "template" whose tree it overrides; a template may "extends" another. Merging replaces
// values, merges components by type and children by name, and appends the rest.
class ObjectBuilder {
 public:
  ObjectBuilder(Assets& assets, World& world);

  // Builds one node and its subtree; creation steps run once the whole tree is filled.
  Object& Build(const Json& node, const std::string& file, Object* parent, Scene* scene);
  // Builds every node of a file's "objects" list as roots of `scene`.
  void BuildAll(const Json& file, const std::string& fileName, Scene& scene);

  // The root node of templates/<name>, with its "extends" chain merged in.
  Json TemplateRoot(const std::string& name);
  static Json Merge(const Json& base, const Json& over);

 private:
  Object& BuildNode(const Json& node, const FieldContext& at, Object* parent, Scene* scene,
                    std::vector<std::function<void()>>& deferred, Object*& treeRoot,
                    Object* templateRoot = nullptr);
  Json Expand(const Json& node, const FieldContext& at);

  Assets& assets_;
  World& world_;
};

}  // namespace engine
