#pragma once
#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Binding.h"
#include "engine/core/Math.h"
#include "engine/time/Duration.h"
#include "engine/time/Ease.h"
#include "engine/time/TweenState.h"

namespace engine {

class TweenSequence;

// Play controls shared by tweens and sequences. An empty handle ignores them. Controls on a
// tween inside a sequence do nothing but Kill (which skips it): control the sequence.
class TweenControls {
 public:
  void Pause();
  void Play();
  // From the start values it read when it first played, delay included; works on a finished
  // tween kept with SetAutoKill(false).
  void Restart();
  // Stops where it stands; no completion callback.
  void Kill();
  // Jumps to the end (an endless one to the end of its current loop) and completes.
  void Complete();

  bool IsActive() const;  // not killed
  bool IsPlaying() const;
  bool IsComplete() const;

 protected:
  TweenControls() = default;
  explicit TweenControls(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::TweenState> state_;

 private:
  friend class TweenSequence;
};

// Settings that chain: MoveTo(o, p, 0.3s).SetEase(Ease::OutBack).SetDelay(0.1s).
template <class Self>
class TweenSettings : public TweenControls {
 public:
  Self SetEase(Ease ease) {
    return Change([&](auto& s) { s.ease = ease; });
  }
  // -1 loops for ever.
  Self SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Change([&](auto& s) {
      s.loops = loops < 0 ? -1 : std::max(loops, 1);
      s.loopType = type;
    });
  }
  // Waits once, before the first loop.
  Self SetDelay(Duration delay) {
    return Change([&](auto& s) { s.delay = std::max(0.0, delay.Seconds()); });
  }
  // Keeps a finished tween, paused at its end, so it can be restarted.
  Self SetAutoKill(bool autoKill) {
    return Change([&](auto& s) { s.autoKill = autoKill; });
  }
  // Real time: plays on while the game is paused or slowed.
  Self Unscaled() {
    return Change([](auto& s) { s.unscaled = true; });
  }
  // Killed when `owner` is destroyed. Object tweens also end with their own object.
  Self BoundTo(Binding owner) {
    return Change([&](auto& s) { s.binding = std::move(owner); });
  }
  Self OnComplete(std::function<void()> call) {
    return Change([&](auto& s) { s.onComplete = std::move(call); });
  }
  // After each step of play, once the values are set.
  Self OnUpdate(std::function<void()> call) {
    return Change([&](auto& s) { s.onUpdate = std::move(call); });
  }

 protected:
  using TweenControls::TweenControls;
  template <class F>
  Self Change(F&& change) {
    if (state_) change(*state_);
    return Self(state_);
  }
};

// A single value moving to an end value over a duration.
class Tween : public TweenSettings<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenState> state) : TweenSettings(std::move(state)) {}
};

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
    std::same_as<T, Vec4> || std::same_as<T, Quat>;

// Exact at both ends; quaternions take the shorter arc. Eases may pass beyond [0, 1].
template <Tweenable T>
T Interpolate(const T& from, const T& to, float t) {
  if (t == 0) return from;
  if (t == 1) return to;
  if constexpr (std::same_as<T, Quat>)
    return glm::slerp(from, to, t);
  else
    return from + (to - from) * t;
}

namespace detail {

// Starts a leaf tween in the running context; it plays from the next tween update. A tween
// with a target ends when the target is destroyed, whatever it is bound to.
Tween StartTween(double duration, std::function<void()> capture, std::function<void(float)> apply,
                 Binding target = {});

template <class Get, class Set, class T>
Tween StartValueTween(Get get, Set set, T end, Duration duration, Binding target) {
  struct Track {
    Get get;
    Set set;
    T from{};
    T end;
  };
  auto track = std::make_shared<Track>(Track{std::move(get), std::move(set), T{}, end});
  return StartTween(
      duration.Seconds(), [track] { track->from = track->get(); },
      [track](float t) { track->set(Interpolate(track->from, track->end, t)); }, std::move(target));
}

}  // namespace detail

// Moves whatever `get` reads to `end`, through `set`. The start is read when the tween
// first plays, not when it is made:
//   To([&] { return group.Alpha(); }, [&](float a) { group.SetAlpha(a); }, 0.f, 0.2s)
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get&>>>
requires Tweenable<T> && std::invocable<Set&, T> Tween To(Get get, Set set, std::type_identity_t<T> end,
                                                          Duration duration) {
  return detail::StartValueTween(std::move(get), std::move(set), end, duration, {});
}

// Kills, where they stand, the top-level tweens and sequences bound to `owner` and the
// object tweens of it.
void KillTweensOf(const Tracked& owner);

}  // namespace engine
