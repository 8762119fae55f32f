#pragma once
#include "engine/core/Math.h"
#include "engine/time/Tween.h"

namespace engine {

class Object;

// Tweens of an object's transform. Each is bound to its object: killed when it is destroyed,
// found by KillTweensOf(object). Start values are read when the tween first plays.
enum class RotateMode {
  Shortest,   // the shorter way to the end rotation
  Beyond360,  // through the Euler angles as given, so {0, 360, 0} is a full turn
};

Tween MoveTo(Object& object, Vec3 position, Duration duration);
Tween LocalMoveTo(Object& object, Vec3 position, Duration duration);
Tween ScaleTo(Object& object, Vec3 scale, Duration duration);
Tween ScaleTo(Object& object, float scale, Duration duration);
// Endless spin: LocalRotateTo(o, {0, 360, 0}, 2s, RotateMode::Beyond360)
//                   .SetEase(Ease::Linear).SetLoops(-1)
Tween LocalRotateTo(Object& object, Vec3 eulerDegrees, Duration duration,
                    RotateMode mode = RotateMode::Shortest);
// Hops `jumps` times along the way, each arc `height` high (along +y).
Tween JumpTo(Object& object, Vec3 position, float height, int jumps, Duration duration);
Tween LocalJumpTo(Object& object, Vec3 position, float height, int jumps, Duration duration);
// Swings the scale towards scale + punch and back to where it was. `vibrato` is the number of
// swings after the first; `elasticity` (0..1) how far each swing goes past the rest scale.
Tween PunchScale(Object& object, Vec3 punch, Duration duration, int vibrato = 10, float elasticity = 1);

// The shape of a punch at progress t: 0 at both ends.
float PunchWave(float t, int vibrato, float elasticity);
// Height of a hop at progress t, as a fraction of the arc height: 0 at each landing.
float JumpArc(float t, int jumps);

}  // namespace engine
