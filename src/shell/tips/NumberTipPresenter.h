#pragma once
#include <functional>

#include "data/GoodsType.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui
class GoodsIconImage;

// One floating "+N" or "-N" in the world: it hops away (no icon) or rises (with the goods
// icon) for a second while it fades, then calls back. Runs on game time. Hits on enemies show
// in their own colour, so that in a fight they stand apart from what the hero itself takes.
class NumberTipPresenter : public engine::Component {
 public:
  void ShowTips(int num, bool isPositiveNum, std::function<void()> call, bool hitOnEnemy = false);
  void ShowTipsWithIcon(GoodsType goodsType, int num, bool isPositiveNum, std::function<void()> call);
  void RefreshView(GoodsType goodType, bool showIcon, int num, bool isPositiveNum, bool hitOnEnemy = false);

 private:
  void SetAlpha(float alpha);
  engine::Tween FadeOut();

  engine::Handle<engine::ui::CanvasGroup> cg;
  engine::Handle<GoodsIconImage> icon;
  engine::Handle<engine::ui::Text> addTip;
  engine::Handle<engine::ui::Text> reduceTip;
  engine::Handle<engine::ui::Text> hitTip;
  engine::TweenSequence anim_;

  BOOST_DESCRIBE_CLASS(NumberTipPresenter, (engine::Component), (), (), (cg, icon, addTip, reduceTip, hitTip))
};
