#include "engine/animation/AnimationSystem.h"

namespace engine {

AnimationSystem::AnimationSystem(Context& context) : context_(context) {}
AnimationSystem::~AnimationSystem() = default;
void AnimationSystem::Update(float) {}

}  // namespace engine
