#pragma once
#include <string>

namespace engine {

class Scene;

// An additive scene load that can hold back its activation, as a splash screen wants: the
// file is read first (progress 0.9), and the scene is built once activation is allowed.
class SceneLoad {
 public:
  explicit SceneLoad(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  float Progress() const { return done_ ? 1.f : read_ ? 0.9f : 0.f; }
  bool IsDone() const { return done_; }
  bool allowSceneActivation = true;
  Scene* LoadedScene() const { return scene_; }

 private:
  friend class Assets;
  std::string name_;
  bool read_ = false;
  bool done_ = false;
  Scene* scene_ = nullptr;
};

}  // namespace engine
