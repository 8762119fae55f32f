#include "shell/hud/UIManager.h"

#include "shell/camera/CameraHelper.h"
#include "shell/hud/MainUIPresenter.h"

void UIManager::ChangeVirtualJoystickState(bool show, engine::Vec2 mouseDownPos, engine::Vec2 mousePos) {
  if (MainUIPresenter* hud = mainUIPresenter_.Get())
    hud->ChangeVirtualJoystickState(show && CameraHelper::IsFollowingPlayer(), mouseDownPos, mousePos);
}

void UIManager::SetMainUIPresenter(MainUIPresenter* presenter) {
  mainUIPresenter_ = presenter;
}

MainUIPresenter* UIManager::GetMainUIPresenter() const {
  return mainUIPresenter_.Get();
}
