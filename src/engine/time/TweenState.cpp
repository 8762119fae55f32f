/*
 * Turns elapsed time into values, for a single tween or a whole sequence. Advance adds to the
 * clock and MoveTo places the playhead. A leaf maps that to an eased fraction for apply; a
 * sequence maps it to a loop and an eased inner time, then moves its children through their own
 * MoveTo, so sequences can nest. Callbacks may kill the tween on the way, which is why killed is
 * tested again after steps that can run them.
 */
#include "engine/time/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {
// Frame deltas are floats; an end this close counts as reached, so end values are exact.
constexpr double kSlack = 1e-6;
}  // namespace

// A step's end counts its delay and all its loops: at 0.5, with a delay of 0.1 and two loops of
// 0.3, it ends at 1.2.
double TweenState::LoopLength() const {
  if (!isSequence) return duration;
  double length = minLength;
  for (const Step& s : steps)
    if (s.tween)
      length = std::max(length, s.at + s.tween->delay + s.tween->Span());
    else
      length = std::max(length, s.at);
  return length;
}

double TweenState::Span() const {
  const double length = LoopLength();
  // An endless tween of no length spans 0, so it finishes at once instead of looping over nothing.
  if (loops < 0) return length > 0 ? std::numeric_limits<double>::infinity() : 0;
  return length * loops;
}

void TweenState::AddStep(Step step) {
  auto after = std::upper_bound(steps.begin(), steps.end(), step.at,
                                [](double at, const Step& s) { return at < s.at; });
  lastAt = step.at;
  steps.insert(after, std::move(step));
}

void TweenState::Advance(double dt) {
  if (!playing || complete || killed) return;
  elapsed += dt;
  if (elapsed < delay) return;
  const double span = Span();
  const double t = elapsed - delay;
  const bool finished = t >= span - kSlack;
  MoveTo(finished ? span : t, true);
  if (killed) return;
  if (onUpdate) {
    auto call = onUpdate;  // the callback may replace itself
    call();
    if (killed) return;
  }
  if (finished) Finish();
}

void TweenState::Complete() {
  if (killed || complete) return;
  double end = Span();
  if (std::isinf(end)) {
    // Endless: the end of the loop being played.
    const double length = LoopLength();
    // With length 2 and 5 seconds played, floor(2.5) + 1 = 3 loops, so the end is 6. The length is
    // above zero here, or Span would not be infinite.
    end = (std::floor(std::max(0.0, elapsed - delay) / length) + 1) * length;
  }
  elapsed = delay + end;
  MoveTo(end, true);
  if (!killed) Finish();
}

void TweenState::Restart() {
  if (killed) return;
  Rewind();
  elapsed = 0;
  complete = false;
  playing = true;
}

void TweenState::Finish() {
  complete = true;
  playing = false;
  // Killed first, so a completion handler that restarts a kept tween is not undone.
  if (autoKill) killed = true;
  if (onComplete) {
    auto call = onComplete;
    call();
  }
}

void TweenState::Release() {
  capture = nullptr;
  apply = nullptr;
  onComplete = nullptr;
  onUpdate = nullptr;
  // TweenList leaves nested tweens alone, so their sequence has to release them.
  for (Step& s : steps)
    if (s.tween) s.tween->Release();
  steps.clear();
}

void TweenState::Locate(double t, int& loop, double& inLoop) const {
  const double length = LoopLength();
  const int last = loops < 0 ? std::numeric_limits<int>::max() : loops - 1;
  if (length <= 0) {
    // The last loop still matters without length: two yoyo loops end in loop 1, which is reversed,
    // so a leaf lands on its start value.
    loop = loops < 0 ? 0 : last;
    inLoop = 0;
    return;
  }
  if (t >= Span() - kSlack) {
    loop = last;
    inLoop = length;
    return;
  }
  // A playhead exactly on a loop boundary sits at the end of the earlier loop.
  const double k = t > 0 ? std::ceil(t / length) - 1 : 0;
  // With length 2 and three loops, t = 4 gives loop 1 at 2, and t = 4.5 gives loop 2 at 0.5.
  loop = static_cast<int>(std::clamp(k, 0.0, static_cast<double>(last)));
  inLoop = std::clamp(t - loop * length, 0.0, length);
}

void TweenState::MoveTo(double t, bool forward) {
  if (isSequence)
    MoveSequence(t, forward);
  else
    MoveLeaf(t, forward);
  position_ = t;
  atEnd_ = forward && t >= Span() - kSlack;
}

void TweenState::MoveLeaf(double t, bool forward) {
  if (!Alive()) return;  // inside a sequence that plays on
  if (!started_) {
    started_ = true;
    if (capture) capture();
  }
  int loop;
  double inLoop;
  Locate(t, loop, inLoop);
  // Without a duration the direction picks the side: the end going forward, the start going back.
  double u = duration > 0 ? inLoop / duration : (forward ? 1 : 0);
  if (Reversed(loop)) u = 1 - u;
  if (apply) apply(Eased(ease, static_cast<float>(u)));
}

// Loops are crossed one at a time, so a long frame that skips several still plays each of them
// out.
void TweenState::MoveSequence(double t, bool forward) {
  started_ = true;
  int loop;
  double inLoop;
  Locate(t, loop, inLoop);
  while (loop_ < loop && !killed) EnterNextLoop();
  while (loop_ > loop && !killed) EnterPreviousLoop();
  if (killed) return;
  if (LoopLength() > 0)
    MoveInner(Reversed(loop) ? LoopLength() - inLoop : inLoop);
  else if (forward)
    PassForward(0, true);
  else
    RewindSteps();
}

void TweenState::EnterNextLoop() {
  // Plays out the loop being left before the counter moves, since the direction depends on loop_.
  MoveInner(Reversed(loop_) ? 0 : LoopLength());
  if (killed) return;
  ++loop_;
  for (Step& s : steps) s.fired = false;
  if (loopType == LoopType::Restart) {
    RewindSteps();
    inner_ = 0;
  }
}

void TweenState::EnterPreviousLoop() {
  MoveInner(Reversed(loop_) ? LoopLength() : 0);
  --loop_;
  if (loopType == LoopType::Restart) {
    // Steps must stand at their ends before this loop can play back; fire is false, so no callback
    // runs.
    PassForward(LoopLength(), false);
    inner_ = LoopLength();
  }
}

void TweenState::MoveInner(double q) {
  const double length = LoopLength();
  const double target =
      length > 0 ? std::clamp(Eased(ease, static_cast<float>(q / length)) * length, 0.0, length) : 0;
  // Direction follows the eased target, not q: an ease that turns back moves steps backward even
  // in a forward loop.
  if (target >= inner_)
    PassForward(target, !Reversed(loop_));
  else
    PassBackward(target);
  inner_ = target;
}

void TweenState::PassForward(double to, bool fire) {
  // By index: a callback may add steps.
  for (size_t i = 0; i < steps.size() && !killed; ++i) {
    if (!steps[i].tween) {
      if (!fire || steps[i].fired || to < steps[i].at) continue;
      steps[i].fired = true;
      // Copied because the callback may add steps, which can move the vector's elements while it
      // runs.
      auto call = steps[i].callback;
      call();
      continue;
    }
    std::shared_ptr<TweenState> child = steps[i].tween;
    const double start = steps[i].at + child->delay;
    const double span = child->Span();
    if (child->killed || child->atEnd_ || to < start) continue;
    // For a step at 0.5 with span 0.3, a playhead of 0.6 puts the child at 0.1, and 1.0 puts it at
    // 0.3.
    child->MoveTo(to >= start + span - kSlack ? span : to - start, true);
  }
}

void TweenState::PassBackward(double to) {
  for (size_t i = steps.size(); i-- > 0;) {
    std::shared_ptr<TweenState> child = steps[i].tween;
    if (!child) {
      if (steps[i].at > to) steps[i].fired = false;  // fires again when passed forward
      continue;
    }
    if (child->killed || !child->started_) continue;
    // A child of no length has position 0 even at its end, so atEnd_ tells whether there is
    // something to undo.
    if (child->position_ <= 0 && !child->atEnd_) continue;
    const double start = steps[i].at + child->delay;
    if (to >= start + child->Span()) continue;
    child->MoveTo(std::max(0.0, to - start), false);
  }
}

void TweenState::RewindSteps() {
  // Last first, so that where steps change the same value, the earliest one's start value is
  // written last.
  for (size_t i = steps.size(); i-- > 0;) {
    std::shared_ptr<TweenState> child = steps[i].tween;
    if (child && !child->killed && child->started_) child->MoveTo(0, false);
  }
  for (Step& s : steps) s.fired = false;
}

void TweenState::Rewind() {
  // Moving a leaf that never played would capture its start value too early.
  if (!started_) return;
  if (isSequence) {
    RewindSteps();
    loop_ = 0;
    inner_ = 0;
  } else {
    MoveLeaf(0, false);
  }
  position_ = 0;
  atEnd_ = false;
}

}  // namespace engine::detail
