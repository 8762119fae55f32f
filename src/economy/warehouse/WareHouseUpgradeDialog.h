/*
 * Supplies the warehouse-specific steps of the upgrade pop-up by overriding hooks of
 * ConstructionUpgradeDialog, which owns the general flow. BuildShowAnimation and
 * RestartShowAnimation are separate hooks around one stored sequence, so a replay restarts
 * showAni_ without building it again. The scene handles are private and are exposed through the
 * description at the end of the class.
 */
#pragma once
#include "economy/goods/ConstructionUpgradeDialog.h"
#include "engine/time/TweenSequence.h"

namespace engine::ui {
class CanvasGroup;
}  // namespace engine::ui

// The warehouse upgrade pop-up: its emblem shows the goods stored, the hint the capacity now and
// at the next level.
class WareHouseUpgradeDialog : public ConstructionUpgradeDialog {
 public:
  static constexpr float kUnitSeconds = 0.03f;

 protected:
  void BuildShowAnimation() override;
  void RestartShowAnimation() override { showAni_.Restart(); }
  void DrawHeader(const ConstructionItemModel& model) override;
  void DrawHint(int level) override;
  void PlaceCosts(size_t shown) override;
  void ShowUpgradeVideo(std::function<void(bool rewarded)> onClosed) override;
  void OnUpgraded() override;

 private:
  engine::Handle<engine::Object> circleWhite;
  engine::Handle<engine::ui::CanvasGroup> circleCanvasGroup;
  engine::Handle<engine::Object> circleGray;
  engine::Handle<engine::Object> bg;
  engine::Handle<engine::ui::CanvasGroup> needGoodsCanvasGroup;
  engine::Handle<engine::ui::CanvasGroup> closeImage;
  engine::Handle<engine::Object> levelBg;
  engine::Handle<engine::Object> hintTextBg;

  engine::TweenSequence showAni_;

  // Code that walks the described members sees just the names listed here, so a new handle has to
  // be added to the list as well. showAni_ is left out because it is runtime state.
  BOOST_DESCRIBE_CLASS(WareHouseUpgradeDialog, (ConstructionUpgradeDialog), (), (),
                       (circleWhite, circleCanvasGroup, circleGray, bg, needGoodsCanvasGroup, closeImage,
                        levelBg, hintTextBg))
};
