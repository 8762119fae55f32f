/*
 * Forwards the controls of a handle to the TweenState it shares with its copies, and registers new
 * tweens with the scheduler of the running context. The controls set flags or move the playhead;
 * playing itself is driven by TweenList::Tick.
 */
#include "engine/time/Tween.h"

#include "engine/Context.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenList.h"

namespace engine {

void TweenControls::Pause() {
  if (state_ && !state_->nested) state_->playing = false;
}

void TweenControls::Play() {
  // Advance ignores a complete tween, so only Restart can set a finished one going again.
  if (state_ && !state_->nested && !state_->complete) state_->playing = true;
}

void TweenControls::Restart() {
  if (state_ && !state_->nested) state_->Restart();
}

void TweenControls::Kill() {
  // Just a flag, so a callback may kill its own tween; TweenList::Tick erases it after its loop.
  if (state_) state_->killed = true;
}

void TweenControls::Complete() {
  if (state_ && !state_->nested) state_->Complete();
}

bool TweenControls::IsActive() const {
  return state_ && !state_->killed;
}

bool TweenControls::IsPlaying() const {
  return state_ && !state_->killed && state_->playing && !state_->complete;
}

bool TweenControls::IsComplete() const {
  return state_ && state_->complete;
}

namespace detail {

Tween StartTween(double duration, std::function<void()> capture, std::function<void(float)> apply,
                 Binding target) {
  auto state = std::make_shared<TweenState>();
  state->target = std::move(target);
  state->duration = std::max(0.0, duration);
  state->capture = std::move(capture);
  state->apply = std::move(apply);
  Context::Current().GetScheduler().Tweens().Add(state);
  return Tween(state);
}

}  // namespace detail

void KillTweensOf(const Tracked& owner) {
  Context::Current().GetScheduler().Tweens().KillTweensOf(owner);
}

}  // namespace engine
