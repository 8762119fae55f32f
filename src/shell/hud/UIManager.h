#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class MainUIPresenter;

// The registry through which game code reaches the HUD presenters.
class UIManager {
 public:
  // The joystick shows only while the camera follows the player.
  void ChangeVirtualJoystickState(bool show, engine::Vec2 mouseDownPos, engine::Vec2 mousePos);
  void SetMainUIPresenter(MainUIPresenter* presenter);
  MainUIPresenter* GetMainUIPresenter() const;

 private:
  engine::Handle<MainUIPresenter> mainUIPresenter_;
};
