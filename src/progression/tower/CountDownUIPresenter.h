#pragma once
#include <boost/describe/class.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
namespace ui {
class Text;
}
}  // namespace engine

// The HUD's challenge countdown: big seconds and a hint, before a tower fight starts and while
// the player stands outside its circle (with an extra give-up hint).
class CountDownUIPresenter : public engine::Component {
 public:
  enum class CountDownType { GiveUp = 0, StartFight = 1 };

  // Called every frame while a countdown runs, with the seconds rounded up.
  void Show(CountDownType countDownType, int countDownTime);
  void Hide();
  bool IsShowing() const;

  engine::Handle<engine::Object> countDownObj;
  engine::Handle<engine::ui::Text> countDown;
  engine::Handle<engine::ui::Text> countDownHint;
  engine::Handle<engine::Object> giveUpHintObj;

  void OnCreate() override;
  void OnDestroy() override;

  BOOST_DESCRIBE_CLASS(CountDownUIPresenter, (engine::Component),
                       (countDownObj, countDown, countDownHint, giveUpHintObj), (), ())
};
