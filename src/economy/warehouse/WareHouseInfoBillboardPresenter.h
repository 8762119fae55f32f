#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class GoodsIconImage;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The board over a built warehouse: what it holds, or "0/" and its capacity when empty, and the
// upgrade button while the player stands at it.
class WareHouseInfoBillboardPresenter : public engine::Component {
 public:
  void Init(std::string consId) { consID = std::move(consId); }
  void OnPlayEnter();
  void OnPlayExit();
  void RefreshView();

  void OnCreate() override;

  engine::ui::Button* UpgradeButton() const;

 private:
  void OpenUpgradeDialog();

  engine::Handle<engine::ui::Button> upgradeBtn;
  engine::Handle<engine::Object> icon;
  engine::Handle<engine::ui::Text> capacity;
  engine::Handle<GoodsIconImage> resourceIcon;
  engine::Handle<engine::ui::Text> resourceCount;
  std::string consID;

  BOOST_DESCRIBE_CLASS(WareHouseInfoBillboardPresenter, (engine::Component), (), (),
                       (upgradeBtn, icon, capacity, resourceIcon, resourceCount))
};
