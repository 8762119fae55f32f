#pragma once
#include <functional>

#include "data/GoodsType.h"
#include "engine/core/Handle.h"
#include "engine/time/TimerHandle.h"
#include "engine/time/Tween.h"
#include "shell/dialog/BaseDialog.h"

namespace engine::ui {
class Button;
class Canvas;
class Image;
class RectTransform;
}  // namespace engine::ui
class GoodsIconImage;

// The taps of a relic dig, over the close view of the site: each tap clears a group of
// stones; a short lock follows every tap, and the dig finishes one lock after the fifth.
// Closing it before the finish abandons the dig.
class ExcavateDialog : public BaseDialog {
 public:
  static constexpr int NEED_CLICK_TIMES = 5;
  static constexpr double kTapLockSeconds = 0.28;

  ExcavateDialog& Init(GoodsType goods, std::function<void(int)> onExcavate, std::function<void()> onAbandon);
  void Show() override { ShowWithFade(); }
  void Dismiss() override { DismissWithDestroy(); }
  void RefreshView();
  void PlayAni();

  int ClickCount() const { return clickCount; }
  GoodsType Goods() const { return getGoods; }

  engine::Handle<engine::ui::Canvas> canvasScaler;
  engine::Handle<engine::ui::Image> progress;
  engine::Handle<engine::Object> finger;
  engine::Handle<engine::ui::Button> clickBtn;
  // Stops below a notch.
  engine::Handle<engine::ui::RectTransform> background;
  engine::Handle<GoodsIconImage> goodsIcon;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDismiss() override;
  void OnCloseButton() override;

  BOOST_DESCRIBE_CLASS(ExcavateDialog, (BaseDialog),
                       (canvasScaler, progress, finger, clickBtn, background, goodsIcon), (), ())

 private:
  void OnClick();
  void OnAbandonClicked();
  void SetTappable(bool on);

  GoodsType getGoods = GoodsType::AttackSculptureDebris1;
  engine::Tween fingerAni;
  std::function<void()> OnAbandon;
  int clickCount = 0;
  std::function<void(int)> OnExcavate;
  engine::TimerHandle timer;
};
