#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine::ui {

// A pointer as a widget sees it, in screen pixels.
struct PointerData {
  int finger = 0;
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};  // since the last event of this pointer
};

// A widget that pointer presses reach: the nearest one above the graphic that was hit.
// A press that ends over the widget clicks it; one that slides off is cancelled for good.
// Widgets that handle drags (sliders, lists) take them, also from the widgets inside them
// once the pointer has moved far enough.
class Selectable : public Component {
 public:
  bool interactable = true;

  // Own flag, enabled, and every canvas group above allows it.
  bool IsInteractable() const;
  virtual bool HandlesDrag() const { return false; }

  virtual void OnPointerDown(const PointerData& /*pointer*/) {}
  virtual void OnClick() {}
  // The press ended without a click: slid off, released outside, or taken by a drag.
  virtual void OnCancel() {}
  virtual void OnBeginDrag(const PointerData& /*pointer*/) {}
  virtual void OnDrag(const PointerData& /*pointer*/) {}
  virtual void OnEndDrag(const PointerData& /*pointer*/) {}

  BOOST_DESCRIBE_CLASS(Selectable, (Component), (interactable), (), ())
};

// The nearest enabled widget at or above `object` (only ones that take drags, if asked).
Selectable* SelectableAbove(Object* object, bool drags = false);

}  // namespace engine::ui
