#pragma once
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "shell/dialog/BaseDialog.h"

struct ConstructionItemModel;
namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// A building's upgrade pop-up (warehouses, factories): its level, what the next level brings, the
// goods that level needs, and two ways up: with the goods, or with a rewarded video while goods
// are missing. Each kind draws its own header and hint and plays its own show animation.
class ConstructionUpgradeDialog : public BaseDialog {
 public:
  ConstructionUpgradeDialog& Init(const std::string& consID, std::function<void()> onClickUpgradeBtn);
  void Show() override;
  void Dismiss() override;
  void RefreshView();

  const ConstructionItemModel* Model() const { return curConstructionItemModel_; }
  // No further level: the last of the warehouse table, or the last the building's table prices.
  bool AtTopLevel() const;

 protected:
  void OnCreate() override;
  void OnShow() override {}
  void OnDismiss() override {}

  virtual void BuildShowAnimation() = 0;
  virtual void RestartShowAnimation() = 0;
  // The building's picture and name, drawn first on every redraw.
  virtual void DrawHeader(const ConstructionItemModel&) {}
  virtual void DrawHint(int level) = 0;
  // The first `shown` cost slots are filled; the kind may lay them out.
  virtual void PlaceCosts(size_t /*shown*/) {}
  virtual void ShowUpgradeVideo(std::function<void(bool rewarded)> onClosed) = 0;
  virtual void OnUpgraded() {}

  const std::string& ConsID() const { return consId_; }

  engine::Handle<engine::Object> needGoodsRectTrans;
  engine::Handle<engine::ui::Button> upgradeButton;
  engine::Handle<engine::ui::Button> upgradeByAdButton;
  engine::Handle<engine::ui::Text> curLevel;
  engine::Handle<engine::ui::Text> hintText;

 private:
  void UpgradeWithGoods();
  void UpgradeByAd();
  void AfterUpgrade();
  void SetButtons(bool withGoods, bool byVideo);

  ConstructionItemModel* curConstructionItemModel_ = nullptr;
  std::function<void()> onClickUpgradeBtn_;
  std::string consId_;

  BOOST_DESCRIBE_CLASS(ConstructionUpgradeDialog, (BaseDialog), (),
                       (needGoodsRectTrans, upgradeButton, upgradeByAdButton, curLevel, hintText), ())
};
