#pragma once
#include "engine/core/Handle.h"
#include "shell/dialog/BaseDialog.h"

namespace Brisktor::Dialog {
class SlidingRewardBarPresenter;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// A reward dialog's coins: paid as they are, or times the sliding bar's multiple after a
// rewarded video, and only once per showing; paying closes the dialog.
class CoinRewardDialog : public BaseDialog {
 public:
  int RewardCoinCount() const { return rewardCoinCount; }
  // Pays the plain reward; the video button pays it times the bar's multiple.
  void GetNormal();
  void GetByAd();

  engine::Handle<engine::ui::Text> rewardCoinCountText;
  engine::Handle<engine::ui::Text> multipleCoinCountText;
  engine::Handle<engine::ui::Text> closeBtnText;
  engine::Handle<Brisktor::Dialog::SlidingRewardBarPresenter> slidingRewardBarPresenter;
  engine::Handle<engine::ui::Button> getRewardByAdButton;
  engine::Handle<engine::ui::Button> normalGetButton;

 protected:
  void OnCreate() override;
  // A new showing may pay again.
  void ResetPayment() { paid_ = false; }
  // The coins on offer, with both amounts and the plain button's label shown at once.
  void SetRewardCoins(int coins);

  BOOST_DESCRIBE_CLASS(CoinRewardDialog, (BaseDialog),
                       (rewardCoinCountText, multipleCoinCountText, closeBtnText, slidingRewardBarPresenter,
                        getRewardByAdButton, normalGetButton),
                       (), ())

 private:
  void Pay(int coins);
  void ShowMultiple(int multiple);

  int rewardCoinCount = 0;
  // Set by a payment, so a second tap during the fade pays nothing.
  bool paid_ = false;
};
