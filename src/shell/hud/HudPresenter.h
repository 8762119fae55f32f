#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Canvas;
class Image;
}  // namespace engine::ui

// The HP bar above a creature.
class HudPresenter : public engine::Component {
 public:
  void SetHudVisible(bool visible);
  // The fill jumps to curBlood / maxBlood.
  void RefreshBloodViewNoAni(float curBlood, float maxBlood);

 protected:
  engine::Handle<engine::ui::Canvas> canvas;
  engine::Handle<engine::ui::Image> hpSlider;
  engine::Handle<engine::Object> hpObj;

  BOOST_DESCRIBE_CLASS(HudPresenter, (engine::Component), (), (canvas, hpSlider, hpObj), ())
};
