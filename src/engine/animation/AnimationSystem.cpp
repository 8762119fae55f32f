/*
 * Steps the registered animators that are active and enabled once per Update, and caches parsed
 * clips and controllers by key. Animators register through Add and are held by handle, so
 * destroyed ones can be noticed and dropped. A file is parsed on the first request for its key;
 * later requests return the stored object.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/Context.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"

namespace engine {

namespace {

template <class T>
std::unique_ptr<T> Read(Assets& assets, const std::string& key) {
  const Json& json = assets.Load(key);
  const std::string file = assets.FileName(key);
  FieldContext at;
  // The context points at this local string, so the string has to outlive the construction below.
  at.file = &file;
  return std::make_unique<T>(json, at);
}

}  // namespace

AnimationSystem::AnimationSystem(Context& context) : context_(context) {}
AnimationSystem::~AnimationSystem() = default;

void AnimationSystem::Add(Animator& animator) {
  animators_.emplace_back(&animator);
}

void AnimationSystem::Update(float dt) {
  // Animators made by event handlers start next frame.
  const size_t count = animators_.size();
  // Indexing survives a handler that adds an animator and makes the vector reallocate. Erasing
  // waits until after the loop so that no index shifts.
  for (size_t i = 0; i < count; ++i) {
    Animator* animator = animators_[i].Get();
    if (animator && animator->IsActiveAndEnabled()) animator->Update(dt);
  }
  std::erase_if(animators_, [](const Handle<Animator>& a) { return !a; });
}

const AnimationClip& AnimationSystem::Clip(std::string_view key) {
  if (auto it = clips_.find(key); it != clips_.end()) return *it->second;
  // A file that throws here leaves no entry, so the next request tries again.
  auto clip = Read<AnimationClip>(context_.GetAssets(), "animations/" + std::string(key));
  return *clips_.emplace(std::string(key), std::move(clip)).first->second;
}

std::shared_ptr<const AnimatorController> AnimationSystem::Controller(std::string_view key) {
  if (auto it = controllers_.find(key); it != controllers_.end()) return it->second;
  std::shared_ptr<const AnimatorController> controller =
      Read<AnimatorController>(context_.GetAssets(), "animations/controllers/" + std::string(key));
  return controllers_.emplace(std::string(key), std::move(controller)).first->second;
}

}  // namespace engine
