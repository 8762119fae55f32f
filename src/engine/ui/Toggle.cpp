/*
 * Implements the switch and the group that keeps its switches exclusive. A toggle registers with
 * its group on creation and tells it before turning on; the group then turns the others off
 * through SetIsOn. Turning off never calls back into the group, which ends the recursion.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

BRISKTOR_COMPONENT(Toggle);
BRISKTOR_COMPONENT(ToggleGroup);

void Toggle::OnCreate() {
  // Children named On and Off are the graphics unless others are given.
  if (!onGraphic) onGraphic = GetObject().Find("On");
  if (!offGraphic) offGraphic = GetObject().Find("Off");
  if (group) group->Register(*this);
  // A toggle created on turns off those registered before it, so of several that start on, the
  // last created wins.
  if (isOn && group) group->NotifyOn(*this);
  Show();
}

void Toggle::OnDestroy() {
  if (group) group->Unregister(*this);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
  if (group) group->Unregister(*this);
  group = newGroup;
  if (group) group->Register(*this);
  if (isOn && group) group->NotifyOn(*this);
}

void Toggle::SetIsOn(bool on, bool notify) {
  // The others go off before this one goes on, so their listeners run first, and they run even
  // when notify is false here.
  if (on && group) group->NotifyOn(*this);
  if (isOn == on) return Show();
  isOn = on;
  Show();
  if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::OnClick() {
  if (isOn && group && !group->allowSwitchOff) return;
  SetIsOn(!isOn);
}

void Toggle::Show() {
  if (onGraphic) onGraphic->SetActive(isOn);
  if (offGraphic) offGraphic->SetActive(!isOn);
}

void ToggleGroup::Register(Toggle& toggle) {
  for (const auto& t : toggles_)
    if (t.Get() == &toggle) return;
  toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  // Handles whose toggle is gone are dropped along the way.
  std::erase_if(toggles_, [&](const Handle<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyOn(Toggle& toggle) {
  for (Toggle* other : Toggles())
    if (other != &toggle && other->isOn) other->SetIsOn(false);
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : Toggles())
    if (t->isOn) return t;
  return nullptr;
}

// Returns a copy, so a listener that registers or unregisters a toggle during NotifyOn does not
// disturb the loop.
std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> live;
  for (const auto& t : toggles_)
    if (t) live.push_back(t.Get());
  return live;
}

}  // namespace engine::ui
