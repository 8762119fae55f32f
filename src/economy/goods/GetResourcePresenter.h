#pragma once
#include <any>
#include <functional>
#include <optional>
#include <vector>

#include "data/GoodsType.h"
#include "data/ResourceADModel.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class GoodsIconImage;

// The HUD button that offers a batch of a missing cheap material for a rewarded video, on the
// upgrade dialogs' "resource not enough" notices; the open dialog redraws after a granted batch.
class GetResourcePresenter : public engine::Component {
 public:
  GoodsType OfferedGoods() const { return goodsType; }
  bool IsShowing() const { return showing; }
  // Run after a granted batch; set by the dialog that opened last.
  std::function<void()> OnGetResourceSucceed;

  // The dialog that opens makes `redraw` the call after a granted batch, for as long as it lives.
  static void RedrawAfterGrant(const engine::Component& dialog, std::function<void()> redraw);

  void OnNotice(const std::vector<std::any>& args);
  void RefreshView();
  // The batch of the offered material now; 0 for goods without an offer.
  int Batch();
  // Planks or rocks: (max(1, factory level) x 10 + 5) x 1.2, truncated.
  static int RefinedBatch(int factoryLevel);

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnClick();
  // The row for the player level; else the nearest lower one, else the first.
  const ResourceADModel* FindRow() const;

  engine::Handle<engine::ui::Button> getResourceBtn;
  engine::Handle<GoodsIconImage> icon;
  engine::Handle<engine::ui::Text> getCount;
  GoodsType goodsType = GoodsType::Rock;
  std::optional<ResourceADModel> resourceADModel;
  bool showing = false;

  BOOST_DESCRIBE_CLASS(GetResourcePresenter, (engine::Component), (), (), (getResourceBtn, icon, getCount))
};
