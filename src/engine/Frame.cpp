// The order of one frame, top to bottom. Nothing else decides it.
#include "engine/Context.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/UiSystem.h"
#include "platform/PreferenceStore.h"

namespace engine {

void Context::Frame(float realDt) {
  // The clock advances first because the steps below read their delta from it.
  clock_->Advance(realDt);
  input_->BeginFrame();
  ui_->ProcessInput();

  world_->RunStarts();
  scheduler_->TickTimers();
  assets_->Tick();

  // Fixed steps follow game time, so a scale of 0 stops physics too.
  fixedAccumulator_ += clock_->Delta();
  // The factor 0.999 lets a step run when rounding leaves the sum a hair short. With 2.5 steps
  // gathered, two run and half a step stays for the next frame.
  while (fixedAccumulator_ >= Clock::kFixedStep * 0.999f) {
    fixedAccumulator_ -= Clock::kFixedStep;
    world_->FixedUpdate(Clock::kFixedStep);
    physics_->Step(Clock::kFixedStep);
  }
  // Receives the leftover as a fraction of a step, 0.5 in that case.
  physics_->Interpolate(fixedAccumulator_ / Clock::kFixedStep);

  world_->Update(clock_->Delta());
  ParticleSystem::SimulateBusy(*this, clock_->Delta());
  scheduler_->TickTweens();
  animation_->Update(clock_->Delta());
  world_->LateUpdate(clock_->Delta());
  ui_->Layout();
  audio_->Update();

  // Runs after the updates, layout and audio, so that destruction is completed once these have
  // finished with the frame.
  world_->FlushDestroyed();
  if (platform_.preferences) platform_.preferences->Commit();
}

// Preferences are flushed here as well as committed, since a phone may end a background app
// without further notice. The broadcasts come first so that whatever their handlers store is
// included.
void Context::Pause() {
  world_->BroadcastPause(true);
  audio_->SetPaused(true);
  world_->BroadcastFocus(false);
  world_->FlushDestroyed();
  if (platform_.preferences) {
    platform_.preferences->Commit();
    platform_.preferences->Flush();
  }
}

// Mirrors Pause: focus returns before the pause is lifted.
void Context::Resume() {
  world_->BroadcastFocus(true);
  world_->BroadcastPause(false);
  audio_->SetPaused(false);
}

// The quit handlers run before the commit, so their last changes are still saved.
void Context::Quit() {
  world_->BroadcastQuit();
  world_->FlushDestroyed();
  if (platform_.preferences) {
    platform_.preferences->Commit();
    platform_.preferences->Flush();
  }
}

}  // namespace engine
