/*
 * Builds the engine's services in a fixed order, makes the context the current one for its
 * lifetime and takes everything down in a deliberate order. Many services receive the context
 * itself and may reach back into it, so construction and destruction order both matter. The
 * renderer stands apart: it is created on demand, which lets a context run without a surface.
 */
#include "engine/Context.h"

#include <stdexcept>

#include "engine/animation/AnimationSystem.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
Context* current = nullptr;
}

Context::Context(platform::Platform platform, ContextOptions options)
    : platform_(platform), options_(std::move(options)), previous_(current) {
  // Set before any service is made, so that Context::Current() already answers inside their
  // constructors. A getter for a service further down would still dereference null there.
  current = this;
  log_ = std::make_unique<Log>();
  clock_ = std::make_unique<Clock>();
  random_ = std::make_unique<Random>(options_.seed);
  assets_ = std::make_unique<Assets>(*this);
  input_ = std::make_unique<Input>();
  scheduler_ = std::make_unique<Scheduler>(*this);
  physics_ = std::make_unique<Physics>(*this);
  navigation_ = std::make_unique<Navigation>(*this);
  animation_ = std::make_unique<AnimationSystem>(*this);
  ui_ = std::make_unique<UiSystem>(*this);
  audio_ = std::make_unique<AudioSystem>(*this);
  world_ = std::make_unique<World>(*this);
}

Context::~Context() {
  // Timers, tweens and task frames may hold objects; they end while the objects exist.
  scheduler_->Shutdown();
  // The world goes first: its components still reach every other service while they die.
  world_.reset();
  while (!singleOwners_.empty()) singleOwners_.pop_back();
  // The map holds plain pointers to objects that the loop above has just destroyed.
  singles_.clear();
  renderer_.reset();
  // Contexts nest like a stack, so the newest must end first. The remaining services are destroyed
  // after this body, in reverse order of declaration, when Current() no longer means this context.
  current = previous_;
}

Context& Context::Current() {
  if (!current) throw std::logic_error("no engine context is running");
  return *current;
}

bool Context::HasCurrent() {
  return current != nullptr;
}

Renderer& Context::GetRenderer() {
  if (!renderer_) {
    if (!platform_.surface) throw std::runtime_error("nothing to draw into: no GL surface");
    renderer_ = std::make_unique<Renderer>(*this);
  }
  return *renderer_;
}

}  // namespace engine
