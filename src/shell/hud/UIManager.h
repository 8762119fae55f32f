#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class MainUIPresenter;
class GoodsContainerUIPresenter;
class GetResourcePresenter;
class FingerPresenter;
class CountDownUIPresenter;

// The registry through which game code reaches the HUD presenters. Each presenter registers
// itself when it is created; the flags are kept even while no HUD exists, and the HUD takes
// them up when it comes.
class UIManager {
 public:
  // The joystick shows only while the camera follows the player.
  void ChangeVirtualJoystickState(bool show, engine::Vec2 mouseDownPos, engine::Vec2 mousePos);
  void SetMainUIVisible(bool visible);
  bool MainUIVisible() const { return mainUIVisible_; }
  // The player-info block (level and statue), hidden while a temporary career is worn.
  void ChangePlayerInfoState(bool show);
  bool HidePlayerInfoUI() const { return hidePlayerInfoUI_; }

  void SetMainUIPresenter(MainUIPresenter* presenter);
  MainUIPresenter* GetMainUIPresenter() const;
  void SetGoodsContainerUIPresenter(GoodsContainerUIPresenter* presenter);
  GoodsContainerUIPresenter* GetGoodsContainerUIPresenter() const;
  void SetGetResourcePresenter(GetResourcePresenter* presenter);
  GetResourcePresenter* GetGetResourcePresenter() const;
  void SetFingerPresenter(FingerPresenter* presenter);
  FingerPresenter* GetFingerPresenter() const;
  void SetCountDownUIPresenter(CountDownUIPresenter* presenter);
  CountDownUIPresenter* GetCountDownUIPresenter() const;

 private:
  engine::Handle<MainUIPresenter> mainUIPresenter_;
  engine::Handle<GoodsContainerUIPresenter> goodsContainerUIPresenter_;
  engine::Handle<GetResourcePresenter> getResourcePresenter_;
  engine::Handle<FingerPresenter> fingerPresenter_;
  engine::Handle<CountDownUIPresenter> countDownUIPresenter_;
  bool hidePlayerInfoUI_ = false;
  bool mainUIVisible_ = false;
};
