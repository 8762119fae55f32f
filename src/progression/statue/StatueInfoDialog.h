#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/time/TimerHandle.h"
#include "engine/time/Tween.h"
#include "shell/dialog/BaseDialog.h"

struct ConstructionItemModel;
class ArrowUIAniPresenter;
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The statue's upgrade dialog: its level, the stats the next level raises, the goods it costs
// (red where short) and the progress through the current five-level tier. Upgrading pays the
// goods, or follows a rewarded video; the upgrade that completes a tier closes the dialog, shows
// the statue for a second and lets the caller swap the statue's look.
class StatueInfoDialog : public BaseDialog {
 public:
  static constexpr int kTierLevels = 5;
  static constexpr float kFillSeconds = 0.2f;
  static constexpr float kCameraResetSeconds = 1;
  // The bar's fill at each level within a tier.
  static constexpr std::array<float, kTierLevels> kTierFill{0, 0.05f, 0.27f, 0.5f, 0.74f};

  // The tier of a level (1 to 7) and the names of its model and icon.
  static int Tier(int level);
  static std::string ModelName(int level);
  static std::string IconName(int level);

  // Finds the statue's record by itself; the callback runs once a tier is completed, after the
  // dialog has closed. The finger points at the upgrade button when asked, below the top level.
  StatueInfoDialog& Init(std::function<void()> onUpgradeSucceed, bool needAddFinger);
  // Init with the statue's own refresh, then Show: what the statue's info area and a return
  // home do.
  static void Open(bool needAddFinger);
  void Show() override;
  void Dismiss() override;
  void RefreshView();

  ConstructionItemModel* ItemModel() const { return constructionItemModel; }
  // Where the tutorial finger points: the upgrade button.
  engine::Object* FingerPos() const { return fingerPos.Get(); }

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDismiss() override;

 private:
  void NameFingerSpots();
  void Redraw(bool afterUpgrade);
  void RedrawProgress(int level, bool afterUpgrade);
  void RedrawCosts(int level);
  // The top level shows only the statue, centred, and the full bar in a shorter window.
  void SetTopLevelLayout(bool top);
  void LightPoints(int lit);
  void SetButtonsLive(bool live);
  void AnimateFill(float target, std::function<void()> done);
  void CompleteTier();
  void OnUpgradeByGoods();
  void OnUpgradeByVideo();
  void Upgrade(bool byAd);

  engine::Handle<engine::ui::Image> statueIcon;
  engine::Handle<engine::ui::Text> curLevel;
  engine::Handle<engine::ui::Image> levelProgressBar;
  engine::Handle<engine::Object> levelPointParent;
  engine::Handle<engine::Object> damageUpIcon;
  engine::Handle<engine::Object> attackSpeedUpIcon;
  engine::Handle<engine::Object> hpUpIcon;
  engine::Handle<engine::Object> moveSpeedUpIcon;
  engine::Handle<engine::Object> needGoodsParent;
  engine::Handle<engine::ui::Button> upgradeBtn;
  engine::Handle<engine::ui::Button> upgradeByAdBtn;
  engine::Handle<engine::Object> hintText;
  engine::Handle<engine::Object> fingerPos;
  engine::Handle<ArrowUIAniPresenter> arrowUIAniPresenter;
  engine::Handle<engine::Object> portrait;
  engine::Handle<engine::Object> nextLevelInfo;
  float portraitX = -170;
  float bgHeight = 1000;
  float topLevelBgHeight = 600;

  ConstructionItemModel* constructionItemModel = nullptr;
  std::function<void()> OnUpgradeSucceed;
  bool refreshFirstTime = true;
  engine::TimerHandle timer;
  engine::Tween fillTween_;

  BOOST_DESCRIBE_CLASS(StatueInfoDialog, (BaseDialog), (), (),
                       (statueIcon, curLevel, levelProgressBar, levelPointParent, damageUpIcon,
                        attackSpeedUpIcon, hpUpIcon, moveSpeedUpIcon, needGoodsParent, upgradeBtn,
                        upgradeByAdBtn, hintText, fingerPos, arrowUIAniPresenter, portrait, nextLevelInfo,
                        portraitX, bgHeight, topLevelBgHeight))
};
