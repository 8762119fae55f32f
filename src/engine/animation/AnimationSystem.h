#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Context;
class Animator;
class AnimationClip;
class AnimatorController;

// Evaluates every active animator after the frame's updates, and keeps the clips and
// controllers read from content/animations/.
class AnimationSystem {
 public:
  explicit AnimationSystem(Context& context);
  ~AnimationSystem();

  // Advances every active, enabled animator by `dt` game seconds, in the order they were made.
  void Update(float dt);

  // content/animations/<key>.json, read once; a bad file throws a ContentError.
  const AnimationClip& Clip(std::string_view key);
  // content/animations/controllers/<key>.json, read once.
  std::shared_ptr<const AnimatorController> Controller(std::string_view key);

 private:
  friend class Animator;
  void Add(Animator& animator);

  Context& context_;
  std::map<std::string, std::unique_ptr<const AnimationClip>, std::less<>> clips_;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
  std::vector<Handle<Animator>> animators_;
};

}  // namespace engine
