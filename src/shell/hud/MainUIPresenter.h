#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Joystick;
}

// The main HUD: opens its layout and registers itself with the UI manager.
class MainUIPresenter : public engine::Component {
 public:
  void ChangeVirtualJoystickState(bool show, engine::Vec2 mouseDownPos, engine::Vec2 mousePos);

  void OnCreate() override;

 private:
  std::string layout = "Joystick";
  engine::Handle<engine::ui::Joystick> virtualJoystick_;

  BOOST_DESCRIBE_CLASS(MainUIPresenter, (engine::Component), (), (), (layout))
};
