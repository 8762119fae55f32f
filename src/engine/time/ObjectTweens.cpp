/*
 * Builds transform tweens from a pair of callbacks handed to the tween starters in detail. Plain
 * value tweens pass a getter and a setter, while jumps and punches pass a start callback that
 * records the starting value and a progress callback that computes each pose from it. The
 * callbacks reach the object through a handle, and the object is passed along so that the tween is
 * bound to it.
 */
#include "engine/time/ObjectTweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Object.h"

namespace engine {

namespace {

// Position through the world or the local transform.
struct Placement {
  bool local;
  Vec3 Get(const Object& o) const { return local ? o.LocalPosition() : o.Position(); }
  void Set(Object& o, Vec3 p) const { local ? o.SetLocalPosition(p) : o.SetPosition(p); }
};

// A value of `object` read and written through its handle; the tween ends with the object.
template <class T, class Get, class Set>
Tween OfObject(Object& object, Get get, Set set, T end, Duration duration) {
  // The callbacks outlive this call, so they hold a handle instead of the reference. They
  // dereference it unchecked, which relies on the tween ending with the object.
  Handle<Object> h(&object);
  return detail::StartValueTween([h, get] { return get(*h); }, [h, set](T v) { set(*h, v); }, end, duration,
                                 object);
}

Tween Move(Object& object, Vec3 position, Duration duration, Placement place) {
  return OfObject(
      object, [place](const Object& o) { return place.Get(o); },
      [place](Object& o, Vec3 p) { place.Set(o, p); }, position, duration);
}

Tween Jump(Object& object, Vec3 position, float height, int jumps, Duration duration, Placement place) {
  Handle<Object> h(&object);
  // Shared because the start callback writes it and the progress callback reads it; separate
  // copies would leave the second at its initial value.
  auto from = std::make_shared<Vec3>();
  return detail::StartTween(
      duration.Seconds(), [h, from, place] { *from = place.Get(*h); },
      [h, from, place, position, height, jumps](float t) {
        // The hop is added on top of the straight path. With height 2 and one jump, t = 0.5 is 2
        // above the path, and t = 1 adds nothing.
        const Vec3 along = Interpolate(*from, position, t);
        place.Set(*h, along + kUp * (height * JumpArc(t, jumps)));
      },
      object);
}

}  // namespace

Tween MoveTo(Object& object, Vec3 position, Duration duration) {
  return Move(object, position, duration, {false});
}

Tween LocalMoveTo(Object& object, Vec3 position, Duration duration) {
  return Move(object, position, duration, {true});
}

Tween ScaleTo(Object& object, Vec3 scale, Duration duration) {
  return OfObject(
      object, [](const Object& o) { return o.LocalScale(); }, [](Object& o, Vec3 s) { o.SetLocalScale(s); },
      scale, duration);
}

Tween ScaleTo(Object& object, float scale, Duration duration) {
  return ScaleTo(object, Vec3(scale), duration);
}

Tween LocalRotateTo(Object& object, Vec3 eulerDegrees, Duration duration, RotateMode mode) {
  if (mode == RotateMode::Shortest)
    return OfObject(
        object, [](const Object& o) { return o.LocalRotation(); },
        [](Object& o, Quat q) { o.SetLocalRotation(q); }, Euler(eulerDegrees), duration);
  // Interpolates angles, since a rotation cannot tell a full turn from none: as quaternions, {0,
  // 0, 0} to {0, 360, 0} would not move.
  return OfObject(
      object, [](const Object& o) { return EulerAngles(o.LocalRotation()); },
      [](Object& o, Vec3 e) { o.SetLocalRotation(Euler(e)); }, eulerDegrees, duration);
}

Tween JumpTo(Object& object, Vec3 position, float height, int jumps, Duration duration) {
  return Jump(object, position, height, jumps, duration, {false});
}

Tween LocalJumpTo(Object& object, Vec3 position, float height, int jumps, Duration duration) {
  return Jump(object, position, height, jumps, duration, {true});
}

Tween PunchScale(Object& object, Vec3 punch, Duration duration, int vibrato, float elasticity) {
  Handle<Object> h(&object);
  auto rest = std::make_shared<Vec3>();
  return detail::StartTween(
      duration.Seconds(), [h, rest] { *rest = h->LocalScale(); },
      [h, rest, punch, vibrato, elasticity](float t) {
        // Computed from the recorded scale, not the current one, so swings do not add up and t = 1
        // restores it.
        h->SetLocalScale(*rest + punch * PunchWave(t, vibrato, elasticity));
      },
      object);
}

// A sine of vibrato + 1 half waves that fades linearly. With vibrato 1 and elasticity 0.5, t =
// 0.25 gives 1 * 0.75 = 0.75 and t = 0.75 gives -0.5 * 0.25 = -0.125. Elasticity 0 removes the
// negative swings.
float PunchWave(float t, int vibrato, float elasticity) {
  if (t <= 0 || t >= 1) return 0;
  const float swings = static_cast<float>(std::max(vibrato, 0) + 1);
  float wave = std::sin(t * swings * std::numbers::pi_v<float>);
  if (wave < 0) wave *= std::clamp(elasticity, 0.f, 1.f);
  return wave * (1 - t);
}

// One parabola per hop, peaking at 1. With two jumps, t = 0.25 is the first peak and t = 0.5 a
// landing; fewer than one jump counts as one.
float JumpArc(float t, int jumps) {
  if (t <= 0 || t >= 1) return 0;
  const float hop = t * static_cast<float>(std::max(jumps, 1));
  const float f = hop - std::floor(hop);
  return 4 * f * (1 - f);
}

}  // namespace engine
