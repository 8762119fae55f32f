#pragma once
#include "engine/core/Handle.h"

namespace engine {
class Object;
class TweenSequence;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

// The opening of the challenge boards and result dialogs: crossed swords swing upright, a
// white circle appears and a grey one grows, the two banner backgrounds show with their edges
// thinning, and the banner grows from a strip to the full panel.
struct SwordBannerReveal {
  static constexpr float kBannerStartWidth = 205;
  static constexpr float kBannerStartHeight = 102;
  static constexpr float kBannerWidth = 675;
  static constexpr float kBannerHeight = 450;
  // The chain ends this many time units after its start.
  static constexpr float kLength = 12;

  engine::Handle<engine::Object> swordOne;
  engine::Handle<engine::Object> swordTwo;
  engine::Handle<engine::Object> circleWhite;
  engine::Handle<engine::Object> circleGray;
  engine::Handle<engine::ui::Image> whiteBg;
  engine::Handle<engine::ui::Image> grayBg;
  engine::Handle<engine::ui::RectTransform> bgImage;

  // Swords crossed, circles and backgrounds hidden, the banner a hidden strip.
  void Reset() const;
  // Appends the chain in units of `p` seconds: swords from 1p to 4p, grey circle to 6p,
  // backgrounds to 7p, banner to 12p.
  void Append(engine::TweenSequence& sequence, float p) const;
};
