#pragma once
#include <deque>

#include "data/GoodsType.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class NumberTipPresenter;

// The pool of floating number tips: each shown tip returns itself when its second is over,
// and tips are reused, never destroyed.
class TipContainer : public engine::Component {
 public:
  // A plain number hopping away from `position`; `hitOnEnemy` for damage dealt to the enemy side.
  void ShowNumberTip(engine::Vec3 position, int num, bool isPositiveNum, bool hitOnEnemy = false);
  // A number with the goods icon rising near `position`.
  void ShowNumberTipWithIcon(GoodsType goodsType, engine::Vec3 position, int num, bool isPositiveNum);
  // The oldest idle tip, or a new copy, active.
  NumberTipPresenter* GetNumberTip();
  void ReturnTip(NumberTipPresenter* tip);
  size_t IdleCount() const { return pool_.size(); }

 private:
  std::deque<engine::Handle<NumberTipPresenter>> pool_;

  BOOST_DESCRIBE_CLASS(TipContainer, (engine::Component), (), (), ())
};
