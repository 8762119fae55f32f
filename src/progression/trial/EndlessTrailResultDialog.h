#pragma once
#include <functional>

#include "engine/core/Handle.h"
#include "engine/time/TweenSequence.h"
#include "progression/trial/SwordBannerReveal.h"
#include "shell/dialog/BaseDialog.h"

namespace Brisktor::Dialog {
class SlidingRewardBarPresenter;
}
namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

// The end of an endless-trial run by death: the best wave before the run, the wave reached,
// and the run's coins, paid as they are or times the sliding multiplier after a rewarded video.
// It closes by paying, once per showing.
//   DialogManager::GetDialog<EndlessTrailResultDialog>()->Init(best, reached, coins, onDismiss)->Show();
class EndlessTrailResultDialog : public BaseDialog {
 public:
  static constexpr float PTF = 0.04f;

  EndlessTrailResultDialog* Init(int bestWave, int curMaxWave, int coinCount,
                                 std::function<void()> onDismissHandle);
  void Show() override;
  void Dismiss() override { DismissWithFade(); }
  void RefreshView();
  int RewardCoinCount() const { return rewardCoinCount; }
  // The plain reward; the video button pays it times the bar's multiple.
  void GetNormal();
  void GetByAd();

  engine::Handle<engine::ui::Text> rewardCoinCountText;
  engine::Handle<engine::ui::Text> multipleCoinCountText;
  engine::Handle<engine::ui::Text> closeBtnText;
  engine::Handle<Brisktor::Dialog::SlidingRewardBarPresenter> slidingRewardBarPresenter;
  engine::Handle<engine::ui::Button> getRewardByAdButton;
  engine::Handle<engine::ui::Button> normalGetButton;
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

  BOOST_DESCRIBE_CLASS(EndlessTrailResultDialog, (BaseDialog),
                       (rewardCoinCountText, multipleCoinCountText, closeBtnText, slidingRewardBarPresenter,
                        getRewardByAdButton, normalGetButton, bestWaveText, curMaxWaveText, swordOne,
                        swordTwo, circleWhite, circleGray, whiteBg, grayBg, bgImage, coinCountRectTrans,
                        closeBtnRectTrans, closeBtnCanvasGroup, rewardCoinInfoCanvasGroup, title, infoCg),
                       (), ())

 private:
  SwordBannerReveal Reveal() const;
  void ShowMultiple(int multiple);
  void Pay(int coins);
  void ResetPose();
  void BuildShowAni();

  std::function<void()> OnDismissHandle;
  int rewardCoinCount = 0;
  int bestWave = 0;
  int curMaxWave = 0;
  // Set by the first payment of a showing: a second tap during the fade pays nothing.
  bool paid_ = false;
  engine::TweenSequence showAni;
};
