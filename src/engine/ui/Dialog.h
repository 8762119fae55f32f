#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Listeners.h"

namespace engine::ui {

class Button;

// A window over the game on its own canvas. It opens by growing from `startScale` while it
// fades in, and closes the other way before it is destroyed; both on real time, so a paused
// game still sees it. The buttons in `closeButtons` close it.
class Dialog : public Component {
 public:
  Handle<Object> window;  // what grows; the root when unset
  std::vector<Handle<Button>> closeButtons;
  float openSeconds = 0.2f;
  float closeSeconds = 0.15f;
  float startScale = 0.8f;
  Listeners<> onClosed;

  void Close();
  bool Opening() const { return state_ == State::Opening; }
  bool Closing() const { return state_ == State::Closing; }

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate(float dt) override;

 private:
  enum class State { Opening, Open, Closing };
  void Show(float openness);

  State state_ = State::Opening;
  float progress_ = 0;  // 0 closed, 1 open

  BOOST_DESCRIBE_CLASS(Dialog, (Component), (window, closeButtons, openSeconds, closeSeconds, startScale), (),
                       ())
};

}  // namespace engine::ui
