#pragma once
#include "engine/core/Math.h"
#include "engine/time/Tween.h"

namespace engine::ui {

class CanvasGroup;
class Image;
class RectTransform;

// Tweens of UI values. Each ends with its component; start values are read when the tween
// first plays.
// The group's alpha, kept within 0..1 while an overshooting ease passes beyond.
Tween FadeTo(CanvasGroup& group, float alpha, Duration duration);
// The image's fill amount (bars, radial timers).
Tween FillTo(Image& image, float amount, Duration duration);
// The rectangle's anchored position.
Tween AnchorMoveTo(RectTransform& rect, Vec2 position, Duration duration);

}  // namespace engine::ui
