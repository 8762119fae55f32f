#pragma once
#include <functional>

#include "engine/time/Tween.h"

namespace engine {

// Tweens and callbacks placed on one timeline:
//   Sequence().Append(ScaleTo(icon, 1.2f, 0.1s)).Append(FadeOut(group, 0.2s)).Unscaled();
// Each step reads its start values when the playhead reaches it. Callbacks fire when the
// playhead passes them going forward (not while a yoyo plays back). A sequence starts with
// a Linear ease; SetEase warps the whole timeline. An empty sequence completes on the next
// tween update. A step that loops for ever plays once inside a sequence.
class TweenSequence : public TweenSettings<TweenSequence> {
 public:
  TweenSequence() = default;
  explicit TweenSequence(std::shared_ptr<detail::TweenState> state) : TweenSettings(std::move(state)) {}
  operator Tween() const { return Tween(state_); }  // NOLINT(google-explicit-constructor)

  // At the current end.
  TweenSequence Append(const Tween& tween);
  // At the time of the step added last.
  TweenSequence Join(const Tween& tween);
  TweenSequence Insert(Duration at, const Tween& tween);
  TweenSequence AppendInterval(Duration interval);
  TweenSequence AppendCallback(std::function<void()> callback);
  TweenSequence InsertCallback(Duration at, std::function<void()> callback);

 private:
  TweenSequence Place(double at, const Tween& tween);
  TweenSequence PlaceCallback(double at, std::function<void()> callback);
};

// Starts an empty sequence in the running context.
TweenSequence Sequence();

}  // namespace engine
