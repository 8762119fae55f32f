#pragma once
#include <functional>

#include "data/CampSo.h"
#include "engine/core/Handle.h"
#include "engine/time/TweenSequence.h"
#include "shell/tips/CoinRewardDialog.h"

class StarAniPresenter;
namespace engine::ui {
class CanvasGroup;
class HorizontalLayout;
class Text;
}  // namespace engine::ui

// After a camp level is cleared: its enemies and reward, and the level's coins, paid as they
// are or times the sliding multiplier after a rewarded video. The only way camp coins arrive;
// it has no close button and closes by paying, once.
class CampResultDialog : public CoinRewardDialog {
 public:
  static constexpr float PTF = 0.06f;

  CampResultDialog& Init(const CampSo& campSo, std::function<void()> onDismissHandle);
  void Show() override;
  void Dismiss() override { DismissWithFade(); }
  void RefreshView();
  engine::Handle<engine::ui::HorizontalLayout> horizontalLayoutGroup;
  engine::Handle<engine::Object> enemyInfoParent;
  engine::Handle<engine::Object> lootParent;
  engine::Handle<engine::Object> enemyInfoObj;
  engine::Handle<engine::Object> swordOne;
  engine::Handle<engine::Object> swordTwo;
  engine::Handle<engine::Object> bgImage;
  engine::Handle<engine::Object> lightTrans;
  engine::Handle<StarAniPresenter> starAniPresenter;
  engine::Handle<engine::ui::CanvasGroup> lootObjsCanvasGroup;
  engine::Handle<engine::ui::CanvasGroup> enemyIconCanvasGroup;
  engine::Handle<engine::ui::CanvasGroup> rewardCoinInfoCanvasGroup;
  engine::Handle<engine::ui::CanvasGroup> closeBtnCanvasGroup;

 protected:
  void OnCreate() override;
  void OnShow() override {}
  void OnDismiss() override;

  BOOST_DESCRIBE_CLASS(CampResultDialog, (CoinRewardDialog),
                       (horizontalLayoutGroup, enemyInfoParent, lootParent, enemyInfoObj, swordOne, swordTwo,
                        bgImage, lightTrans, starAniPresenter, lootObjsCanvasGroup, enemyIconCanvasGroup,
                        rewardCoinInfoCanvasGroup, closeBtnCanvasGroup),
                       (), ())

 private:
  void ResetPose();
  void BuildShowAni();

  CampSo campSo;
  bool hasCampSo_ = false;
  std::function<void()> OnDismissHandle;
  engine::TweenSequence showAni;
};
