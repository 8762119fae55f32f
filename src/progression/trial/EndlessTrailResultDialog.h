#pragma once
#include <functional>

#include "engine/core/Handle.h"
#include "engine/time/TweenSequence.h"
#include "progression/challenge/SwordBannerReveal.h"
#include "shell/tips/CoinRewardDialog.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

// The end of an endless-trial run by death: the best wave before the run, the wave reached,
// and the run's coins, paid as they are or times the sliding multiplier after a rewarded video.
//   DialogManager::GetDialog<EndlessTrailResultDialog>()->Init(best, reached, coins, onDismiss)->Show();
class EndlessTrailResultDialog : public CoinRewardDialog {
 public:
  static constexpr float PTF = 0.04f;

  EndlessTrailResultDialog* Init(int bestWave, int curMaxWave, int coinCount,
                                 std::function<void()> onDismissHandle);
  void Show() override;
  void Dismiss() override { DismissWithFade(); }
  void RefreshView();

  engine::Handle<engine::ui::Text> bestWaveText;
  engine::Handle<engine::ui::Text> curMaxWaveText;
  engine::Handle<engine::Object> swordOne;
  engine::Handle<engine::Object> swordTwo;
  engine::Handle<engine::Object> circleWhite;
  engine::Handle<engine::Object> circleGray;
  engine::Handle<engine::ui::Image> whiteBg;
  engine::Handle<engine::ui::Image> grayBg;
  engine::Handle<engine::ui::RectTransform> bgImage;
  engine::Handle<engine::ui::RectTransform> coinCountRectTrans;
  engine::Handle<engine::ui::RectTransform> closeBtnRectTrans;
  engine::Handle<engine::ui::CanvasGroup> closeBtnCanvasGroup;
  engine::Handle<engine::ui::CanvasGroup> rewardCoinInfoCanvasGroup;
  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::ui::CanvasGroup> infoCg;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDismiss() override;

  BOOST_DESCRIBE_CLASS(EndlessTrailResultDialog, (CoinRewardDialog),
                       (bestWaveText, curMaxWaveText, swordOne, swordTwo, circleWhite, circleGray, whiteBg,
                        grayBg, bgImage, coinCountRectTrans, closeBtnRectTrans, closeBtnCanvasGroup,
                        rewardCoinInfoCanvasGroup, title, infoCg),
                       (), ())

 private:
  SwordBannerReveal Reveal() const;
  void ResetPose();
  void BuildShowAni();

  std::function<void()> OnDismissHandle;
  int coinCount_ = 0;
  int bestWave = 0;
  int curMaxWave = 0;
  engine::TweenSequence showAni;
};
