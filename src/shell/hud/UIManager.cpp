/*
 * Holds handles to the HUD presenters and passes joystick and visibility changes on to the main
 * one. The two visibility flags are stored before the HUD is looked up, so they outlast its
 * absence, while a joystick call without a HUD is simply lost. The getters can return null, so
 * callers must check.
 */
#include "shell/hud/UIManager.h"

#include "economy/goods/GetResourcePresenter.h"
#include "economy/goods/GoodsContainerUIPresenter.h"
#include "progression/tower/CountDownUIPresenter.h"
#include "shell/camera/CameraHelper.h"
#include "shell/guidance/FingerPresenter.h"
#include "shell/hud/MainUIPresenter.h"

void UIManager::ChangeVirtualJoystickState(bool show, engine::Vec2 mouseDownPos, engine::Vec2 mousePos) {
  // A touch while the camera is elsewhere is passed on as a hide and not swallowed, so a stick
  // already showing goes away.
  if (MainUIPresenter* hud = mainUIPresenter_.Get())
    hud->ChangeVirtualJoystickState(show && CameraHelper::IsFollowingPlayer(), mouseDownPos, mousePos);
}

void UIManager::SetMainUIVisible(bool visible) {
  mainUIVisible_ = visible;
  if (MainUIPresenter* hud = mainUIPresenter_.Get()) hud->ChangeMainUIState(visible);
}

void UIManager::ChangePlayerInfoState(bool show) {
  // Stored inverted, as "hide"; MainUIPresenter::OnStart reads it back when a HUD starts later.
  hidePlayerInfoUI_ = !show;
  if (MainUIPresenter* hud = mainUIPresenter_.Get()) hud->ChangePlayerInfoState(show);
}

// One place per kind: a later registration replaces the earlier one, as with the other setters
// below.
void UIManager::SetMainUIPresenter(MainUIPresenter* presenter) {
  mainUIPresenter_ = presenter;
}

MainUIPresenter* UIManager::GetMainUIPresenter() const {
  return mainUIPresenter_.Get();
}

void UIManager::SetGoodsContainerUIPresenter(GoodsContainerUIPresenter* presenter) {
  goodsContainerUIPresenter_ = presenter;
}

GoodsContainerUIPresenter* UIManager::GetGoodsContainerUIPresenter() const {
  return goodsContainerUIPresenter_.Get();
}

void UIManager::SetGetResourcePresenter(GetResourcePresenter* presenter) {
  getResourcePresenter_ = presenter;
}

GetResourcePresenter* UIManager::GetGetResourcePresenter() const {
  return getResourcePresenter_.Get();
}

void UIManager::SetFingerPresenter(FingerPresenter* presenter) {
  fingerPresenter_ = presenter;
}

FingerPresenter* UIManager::GetFingerPresenter() const {
  return fingerPresenter_.Get();
}

void UIManager::SetCountDownUIPresenter(CountDownUIPresenter* presenter) {
  countDownUIPresenter_ = presenter;
}

CountDownUIPresenter* UIManager::GetCountDownUIPresenter() const {
  return countDownUIPresenter_.Get();
}
