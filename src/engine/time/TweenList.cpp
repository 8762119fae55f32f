#include "engine/time/TweenList.h"

#include "engine/time/TweenState.h"

namespace engine {

void TweenList::Add(std::shared_ptr<detail::TweenState> tween) {
  tweens_.push_back(std::move(tween));
}

void TweenList::Tick(double dt, double realDt, const ErrorSink& onError) {
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<detail::TweenState> tween = tweens_[i];  // callbacks may start tweens
    if (tween->nested || tween->killed) continue;
    if (!tween->Alive()) {
      tween->killed = true;
      continue;
    }
    try {
      tween->Advance(tween->unscaled ? realDt : dt);
    } catch (...) {
      onError(std::current_exception());
    }
  }
  // A kept, finished tween nobody holds can never restart.
  std::vector<std::shared_ptr<detail::TweenState>> ended;
  std::erase_if(tweens_, [&](const auto& t) {
    if (t->nested) return true;  // its sequence plays it now
    const bool gone = t->killed || (t->complete && t.use_count() == 1);
    if (gone) ended.push_back(t);
    return gone;
  });
  // Nothing of theirs runs now, so their functions can go, and with them any handle a
  // callback held to its own tween.
  for (auto& t : ended) t->Release();
}

void TweenList::KillTweensOf(const Tracked& owner) {
  for (auto& t : tweens_)
    if (!t->nested && (t->binding.Is(owner) || t->target.Is(owner))) t->killed = true;
}

void TweenList::Clear() {
  std::vector<std::shared_ptr<detail::TweenState>> old;
  old.swap(tweens_);
  for (auto& t : old) {
    t->killed = true;
    if (!t->nested) t->Release();
  }
}

}  // namespace engine
