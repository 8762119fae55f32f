#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldReader.h"

namespace engine {

class Context;
class Object;
class Scene;
class SceneLoad;
class ModelBuilder;
struct MeshData;

// The content catalogue. A key is a path below the content folder without ".json":
// "models/tree_round", "templates/Hero", "scenes/meadow". Files are read once and cached.
class Assets {
 public:
  explicit Assets(Context& context);
  ~Assets();

  const std::filesystem::path& ContentDir() const { return root_; }
  // The parsed file; a missing or malformed file throws a ContentError naming it.
  const Json& Load(std::string_view key);
  bool Exists(std::string_view key) const;
  // Every key below `folder`, sorted, e.g. Keys("sounds") -> {"sounds/BeHurt", ...}.
  std::vector<std::string> Keys(std::string_view folder) const;
  // The display name of a key's file, for messages: "content/models/tree.json".
  std::string FileName(std::string_view key) const;

  // A copy of templates/<name> named "<name>(Clone)", under `parent` or as a root of the
  // active scene. Its components' creation steps run after the whole tree is filled.
  Object& Instantiate(std::string_view templateName, Object* parent = nullptr);
  // Builds scenes/<name> as a new scene beside the loaded ones.
  Scene& LoadScene(std::string_view name);
  // The same over the coming frames; the frame advances it.
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
  void Tick();

  // The mesh of models/<key>, built once.
  std::shared_ptr<const MeshData> Model(std::string_view key);

 private:
  Context& context_;
  std::filesystem::path root_;
  std::map<std::string, std::unique_ptr<Json>, std::less<>> files_;
  std::unique_ptr<ModelBuilder> models_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
};

}  // namespace engine
