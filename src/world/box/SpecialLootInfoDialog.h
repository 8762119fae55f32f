#pragma once
#include <functional>

#include "data/GoodsType.h"
#include "engine/core/Handle.h"
#include "shell/dialog/BaseDialog.h"

namespace engine {
class Object;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine
class GoodsIconImage;

// Presents one special item just received (a sculpture piece, a blueprint, a weapon stone)
// over a spinning light: the item itself turns in 3D where the icon sits, seen by a camera of
// its own on the layer "UI" at 10 m. Closing it plays the reward sound and runs the dismiss
// callback.
//   DialogManager::GetDialog<SpecialLootInfoDialog>()->Init(GoodsType::BluePrintWarriorCons, nullptr).Show();
class SpecialLootInfoDialog : public BaseDialog {
 public:
  // The item to show; a dialog already open shows the new item instead.
  SpecialLootInfoDialog& Init(::GoodsType goodsType, std::function<void()> onDimiss);

  void Show() override;
  void Dismiss() override { DismissWithDestroy(); }
  ::GoodsType ShownGoods() const { return goodsType; }
  // The turning item while the dialog shows, or null.
  engine::Object* Item3D() const;

  void OnLateUpdate(float dt) override;
  void OnDestroy() override;

  engine::Handle<GoodsIconImage> icon;
  engine::Handle<engine::Object> light;
  engine::Handle<engine::ui::Text> goodsName;

 protected:
  void OnShow() override;
  void OnDismiss() override;
  void OnCloseButton() override;

  BOOST_DESCRIBE_CLASS(SpecialLootInfoDialog, (BaseDialog), (icon, light, goodsName), (), ())

 private:
  void RefreshView();
  void ShowItem3D();
  void RemoveItem3D();
  // Keeps the item's camera on the icon's place on screen, as the dialog moves and scales.
  void FollowIcon();

  ::GoodsType goodsType = ::GoodsType::Coin;
  std::function<void()> OnDimiss;
  engine::Handle<engine::Object> stage_;
};
