#pragma once
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

// The tip bubble over an ally's head.
class AllyBillboardPresenter : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kHoldSeconds = 1.6f;

  // The text of a key; with fading it shows for a moment and fades out, else it stays.
  void ShowTips(std::string_view key, bool fade);
  void HideTips();

  void OnCreate() override;

 private:
  engine::Handle<engine::ui::CanvasGroup> tipsGroup;
  engine::Handle<engine::ui::Text> tipsText;
  engine::Tween showing_;

  BOOST_DESCRIBE_CLASS(AllyBillboardPresenter, (engine::Component), (), (), (tipsGroup, tipsText))
};
