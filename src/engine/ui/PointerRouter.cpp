/*
 * Follows each finger from press to release and turns its events into calls on Selectable widgets.
 * Down picks the widget, Move may turn the press into a drag or cancel it, and Up ends the drag,
 * clicks or cancels. The state between events lives in touches_, and events of a finger without an
 * entry there are dropped.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

// The UI's reference height, over which drags start after this many units.
constexpr float kDragUnits = 20;
constexpr float kReferenceHeight = 1560;

}  // namespace

// Scales with screen height: at 3120 pixels the threshold is 20 * 3120 / 1560 = 40 pixels.
float PointerRouter::DragThreshold() const {
  return kDragUnits * ui_.ScreenSize().y / kReferenceHeight;
}

void PointerRouter::Route(const std::vector<PointerEvent>& events) {
  for (const PointerEvent& e : events) {
    if (e.kind == PointerEvent::Kind::Down) {
      Down(e.finger, e.position);
      continue;
    }
    auto it = touches_.find(e.finger);
    if (it == touches_.end()) continue;
    Touch& touch = it->second;
    PointerData data{e.finger, e.position, touch.down, e.position - touch.last};
    // Updated after `data` is built, so the delta spans from the previous event to this one.
    touch.last = e.position;
    if (e.kind == PointerEvent::Kind::Move) {
      Move(touch, data);
    } else {
      Up(touch, data);
      touches_.erase(it);
      // Fingers still held are not promoted; the next one to go down becomes primary.
      if (primary_ == e.finger) primary_ = -1;
    }
  }
}

bool PointerRouter::PrimaryOnUi() const {
  auto it = touches_.find(primary_);
  return it != touches_.end() && it->second.onUi;
}

void PointerRouter::Down(int finger, Vec2 at) {
  if (primary_ < 0) primary_ = finger;
  Touch& touch = touches_[finger];
  // Clears what is left if this finger's previous touch never ended.
  touch = Touch{};
  touch.down = touch.last = at;
  Object* hit = ui_.RaycastTopmost(at);
  touch.onUi = hit != nullptr;
  touch.hit = hit;
  Selectable* widget = SelectableAbove(hit);
  // The touch stays recorded as on UI even when no widget takes the press.
  if (!widget || !widget->IsInteractable()) return;
  touch.pressed = widget;
  widget->OnPointerDown({finger, at, at, Vec2(0)});
}

void PointerRouter::Move(Touch& touch, PointerData& data) {
  if (Selectable* dragging = touch.dragging.Get()) {
    dragging->OnDrag(data);
    return;
  }
  Selectable* pressed = touch.pressed.Get();
  // A widget that handles drags itself starts at the first move, without the threshold.
  if (pressed && pressed->HandlesDrag()) {
    touch.dragging = pressed;
    pressed->OnBeginDrag(data);
    pressed->OnDrag(data);
    return;
  }
  if (touch.onUi && glm::length(data.position - touch.down) > DragThreshold()) {
    // A list around the pressed widget takes the drag from it.
    if (Selectable* list = SelectableAbove(touch.hit.Get(), true); list && list->IsInteractable()) {
      if (pressed) pressed->OnCancel();
      touch.pressed = nullptr;
      touch.dragging = list;
      list->OnBeginDrag(data);
      list->OnDrag(data);
      return;
    }
  }
  if (pressed && !StillOver(*pressed, data.position)) {
    pressed->OnCancel();
    touch.pressed = nullptr;
  }
}

void PointerRouter::Up(Touch& touch, const PointerData& data) {
  if (Selectable* dragging = touch.dragging.Get()) dragging->OnEndDrag(data);
  Selectable* pressed = touch.pressed.Get();
  // A press that became a drag must not click as well.
  if (!pressed || touch.dragging) return;
  if (StillOver(*pressed, data.position) && pressed->IsInteractable())
    pressed->OnClick();
  else
    pressed->OnCancel();
}

bool PointerRouter::StillOver(const Selectable& widget, Vec2 at) const {
  const RectTransform* rt = widget.GetObject().Get<RectTransform>();
  Vec2 local;
  if (!rt || !ui_.ScreenToLocal(widget.GetObject(), at, local)) return false;
  // A little slack, for the shrink of a pressed button.
  const Rect r = rt->LocalRect();
  // A button 200 units wide accepts 10 more on each side.
  const Vec2 slack = r.Size() * 0.05f;
  return Rect{r.min - slack, r.max + slack}.Contains(local);
}

}  // namespace engine::ui
