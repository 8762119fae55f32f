#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on (tabs, choices). Unless switching off is allowed,
// clicking the toggle that is on leaves it on.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  // Called by a toggle that was switched on: the others go off.
  void NotifyOn(Toggle& toggle);
  Toggle* ActiveToggle() const;
  std::vector<Toggle*> Toggles() const;

 private:
  std::vector<Handle<Toggle>> toggles_;

  BOOST_DESCRIBE_CLASS(ToggleGroup, (Component), (allowSwitchOff), (), ())
};

}  // namespace engine::ui
