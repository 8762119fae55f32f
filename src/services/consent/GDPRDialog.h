#pragma once
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

// The three-step consent dialog: its panel slides up from below, the left button walks the
// steps forward to a refusal and the right one agrees (or, on the last step, goes back).
class GDPRDialog : public engine::Component {
 public:
  static constexpr float kStartOffset = 2080;

  engine::Handle<engine::ui::RectTransform> panelRectTransform;
  engine::Handle<engine::ui::Text> titleText;
  engine::Handle<engine::ui::Button> declineButton;
  engine::Handle<engine::ui::Button> agreeButton;
  std::vector<engine::Handle<engine::Object>> UISteps;
  int step = 0;
  bool showing = false;
  std::function<void()> dismissAction;

  void Show();
  void ShowDelay(float seconds);
  void UpdateStep(int next);
  void Dismiss();

  void OnCreate() override;
  void OnUpdate(float dt) override;

 private:
  void PlaceBelow();
  void Agree();
  void Decline();
  bool OnLastStep() const { return step == static_cast<int>(UISteps.size()) - 1; }

  engine::Vec2 rest_{0};

  BOOST_DESCRIBE_CLASS(GDPRDialog, (engine::Component),
                       (panelRectTransform, titleText, declineButton, agreeButton, UISteps), (), ())
};
