#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "shell/GameConstant.h"

class Hat;

// The pool of career hats, one queue per career. One returned hat always stays queued, so a
// hat is reused only from the second one returned.
class HatContainer : public engine::Component {
 public:
  Hat& GetHat(GameConstant::CareerType career);
  // Placed at the position, facing world back.
  Hat& GetHat(GameConstant::CareerType career, engine::Vec3 position);
  void ReturnHat(Hat& hat);
  // A career house was upgraded: every hat handed out shows its house's level.
  void OnCareerLevelChanged();
  const std::vector<engine::Handle<Hat>>& ActiveHats() const { return activeHats_; }

 private:
  // The hat template of each career.
  engine::OrderedMap<GameConstant::CareerType, std::string> hatDict;
  std::vector<engine::Handle<Hat>> activeHats_;
  engine::OrderedMap<GameConstant::CareerType, std::deque<engine::Handle<Hat>>> hatPool_;

  BOOST_DESCRIBE_CLASS(HatContainer, (engine::Component), (), (), (hatDict))
};
