/*
 * Builds a timeline by adding steps to one shared TweenState marked as a sequence. The public
 * methods work out a time and hand it to Place or PlaceCallback, which check their input and call
 * AddStep.
 */
#include "engine/time/TweenSequence.h"

#include "engine/Context.h"
#include "engine/core/Log.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenList.h"

namespace engine {

TweenSequence Sequence() {
  auto state = std::make_shared<detail::TweenState>();
  state->isSequence = true;
  state->ease = Ease::Linear;
  Context::Current().GetScheduler().Tweens().Add(state);
  return TweenSequence(state);
}

TweenSequence TweenSequence::Append(const Tween& tween) {
  return state_ ? Place(state_->LoopLength(), tween) : *this;
}

TweenSequence TweenSequence::Join(const Tween& tween) {
  return state_ ? Place(state_->lastAt, tween) : *this;
}

TweenSequence TweenSequence::Insert(Duration at, const Tween& tween) {
  return Place(std::max(0.0, at.Seconds()), tween);
}

TweenSequence TweenSequence::AppendInterval(Duration interval) {
  if (!state_) return *this;
  const double end = state_->LoopLength();
  // The gap is no step, so minLength holds it. At length 0.5 an interval of 0.2 gives lastAt 0.5
  // and minLength 0.7: Join starts with the gap, Append after it.
  state_->lastAt = end;
  state_->minLength = end + std::max(0.0, interval.Seconds());
  return *this;
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> callback) {
  return state_ ? PlaceCallback(state_->LoopLength(), std::move(callback)) : *this;
}

TweenSequence TweenSequence::InsertCallback(Duration at, std::function<void()> callback) {
  return PlaceCallback(std::max(0.0, at.Seconds()), std::move(callback));
}

TweenSequence TweenSequence::Place(double at, const Tween& tween) {
  const auto& child = tween.state_;
  // A sequence placed in itself would make LoopLength recurse without end.
  if (!state_ || !child || child == state_) return *this;
  if (child->loops < 0) {
    LogWarning("an endless tween plays once inside a sequence");
    child->loops = 1;
  }
  // TweenList::Tick now skips the tween and drops it from its list; the step's pointer keeps it
  // alive.
  child->nested = true;
  state_->AddStep({child, nullptr, at, false});
  return *this;
}

TweenSequence TweenSequence::PlaceCallback(double at, std::function<void()> callback) {
  if (state_ && callback) state_->AddStep({nullptr, std::move(callback), at, false});
  return *this;
}

}  // namespace engine
