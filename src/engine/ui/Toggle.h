#pragma once
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

// An on/off switch. It shows `onGraphic` while on and `offGraphic` while off (by default
// its children named On and Off); in a group only one toggle is on at a time.
class Toggle : public Selectable {
 public:
  bool isOn = false;
  Handle<Object> onGraphic;
  Handle<Object> offGraphic;
  Handle<ToggleGroup> group;
  Listeners<bool> onValueChanged;

  void SetIsOn(bool on, bool notify = true);
  void SetGroup(ToggleGroup* newGroup);

  void OnCreate() override;
  void OnDestroy() override;
  void OnClick() override;

 private:
  void Show();

  BOOST_DESCRIBE_CLASS(Toggle, (Selectable), (isOn, onGraphic, offGraphic, group), (), ())
};

}  // namespace engine::ui
