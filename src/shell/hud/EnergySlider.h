#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Image;
}

// A gauge shown in steps: one picture per step, emptiest first, and none while empty.
class EnergySlider : public engine::Component {
 public:
  // `value` 0 to 1; a full gauge shows the last step.
  void SetValue(float value);
  void SetLevel(int level);
  float CurrentLevel() const { return currentLevel; }

 private:
  engine::Handle<engine::ui::Image> render;
  std::vector<std::string> sprites;
  float currentLevel = -1;

  BOOST_DESCRIBE_CLASS(EnergySlider, (engine::Component), (), (), (render, sprites, currentLevel))
};
