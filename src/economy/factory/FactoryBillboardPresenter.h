#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

struct FactoryModel;
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The board over a built factory: reserves against capacity, the bar of the product being made,
// and, while the player stands at the factory, an upgrade button and a product-for-video button.
class FactoryBillboardPresenter : public engine::Component {
 public:
  static constexpr float kBarSeconds = 1;

  void Init(std::string consID);
  FactoryModel* CurFactoryModel() const;
  // progress 0 empties the bar at once, a positive value fills it to there over 1 s, and a
  // negative one leaves it.
  void RefreshView(const FactoryModel* model, float progress);
  void ShowInfo();
  void HideInfo();
  // The construction level x 10 + 5 products for a video.
  int VideoBatch() const;

  void OnCreate() override;

 private:
  void OnUpgrade();
  void OnAdGetProduct();

  engine::Handle<engine::ui::Button> upgradeBtn;
  engine::Handle<engine::ui::Button> adGetProductBtn;
  engine::Handle<engine::ui::Image> timerSlider;
  engine::Handle<engine::ui::Text> resourceCount;
  engine::Handle<engine::ui::Text> adCanGetCount;
  std::string curConsId = "WoodFactory";

  BOOST_DESCRIBE_CLASS(FactoryBillboardPresenter, (engine::Component), (), (),
                       (upgradeBtn, adGetProductBtn, timerSlider, resourceCount, adCanGetCount, curConsId))
};
