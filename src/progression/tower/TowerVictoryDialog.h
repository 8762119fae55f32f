/*
 * Adds a tower's results and a timed reveal to CoinRewardDialog, which supplies the reward and
 * payment side. A caller hands over the data with Init and then calls Show; the reveal is built
 * once in OnCreate and replayed from there.
 */
#pragma once
#include <functional>

#include "engine/core/Handle.h"
#include "engine/time/TweenSequence.h"
#include "shell/tips/CoinRewardDialog.h"

struct TowerInfoSo;
namespace engine::ui {
class CanvasGroup;
class HorizontalLayout;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

// After a tower is won: the beaten enemies, the goods it gave, and its coins, paid as they are
// or times the sliding multiplier after a rewarded video.
class TowerVictoryDialog : public CoinRewardDialog {
 public:
  // Length of one animation step in seconds; the reveal's start times and durations are multiples
  // of it, so changing it stretches or shortens the whole reveal evenly.
  static constexpr float PTF = 0.06f;

  // The dialog keeps the pointer without owning or copying the data, so the tower info must stay
  // valid as long as the dialog may refresh.
  TowerVictoryDialog& Init(const TowerInfoSo* towerInfoSo, std::function<void()> onDismissHandle);
  void Show() override;
  void Dismiss() override { DismissWithFade(); }
  void RefreshView();
  // The handles from here to title are also listed by name in the describe block, so a rename must
  // be made in both places. The reveal tests each one it uses, and an unset handle just drops its
  // part.
  engine::Handle<engine::ui::HorizontalLayout> horizontalLayoutGroup;
  engine::Handle<engine::Object> enemyInfoParent;
  engine::Handle<engine::Object> lootParent;
  engine::Handle<engine::Object> enemyInfoObj;
  engine::Handle<engine::Object> swordOne;
  engine::Handle<engine::Object> swordTwo;
  engine::Handle<engine::Object> circleWhite;
  engine::Handle<engine::Object> circleGray;
  engine::Handle<engine::ui::Image> whiteBg;
  engine::Handle<engine::ui::Image> grayBg;
  engine::Handle<engine::ui::RectTransform> bgImage;
  engine::Handle<engine::ui::CanvasGroup> lootObjsCanvasGroup;
  engine::Handle<engine::ui::RectTransform> lootObjRectTrans;
  engine::Handle<engine::ui::Text> hintText;
  engine::Handle<engine::ui::RectTransform> hintTextRectTrans;
  engine::Handle<engine::ui::CanvasGroup> enemyIconCanvasGroup;
  engine::Handle<engine::ui::RectTransform> coinCountRectTrans;
  engine::Handle<engine::ui::RectTransform> closeBtnRectTrans;
  engine::Handle<engine::ui::CanvasGroup> closeBtnCanvasGroup;
  engine::Handle<engine::ui::CanvasGroup> rewardCoinInfoCanvasGroup;
  engine::Handle<engine::ui::Text> title;

 protected:
  void OnCreate() override;
  // Deliberately empty, so the base version does not run; sound, refresh and reveal are started by
  // Show.
  void OnShow() override {}
  void OnDismiss() override;

  BOOST_DESCRIBE_CLASS(TowerVictoryDialog, (CoinRewardDialog),
                       (horizontalLayoutGroup, enemyInfoParent, lootParent, enemyInfoObj, swordOne, swordTwo,
                        circleWhite, circleGray, whiteBg, grayBg, bgImage, lootObjsCanvasGroup,
                        lootObjRectTrans, hintText, hintTextRectTrans, enemyIconCanvasGroup,
                        coinCountRectTrans, closeBtnRectTrans, closeBtnCanvasGroup, rewardCoinInfoCanvasGroup,
                        title),
                       (), ())

 private:
  void BuildShowAni();

  const TowerInfoSo* towerInfoSo = nullptr;
  std::function<void()> OnDismissHandle;
  // Its callbacks point back into this dialog; see BuildShowAni for how the two are tied together.
  engine::TweenSequence showAni;
};
