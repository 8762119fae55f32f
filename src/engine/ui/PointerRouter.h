#pragma once
#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/Input.h"

namespace engine {
class UiSystem;
class Object;
}  // namespace engine

namespace engine::ui {

class Selectable;
struct PointerData;

// Delivers presses, drags and releases of every finger to the widgets they began on.
// A touch that begins on UI belongs to the UI until it ends, even once it slides off.
class PointerRouter {
 public:
  explicit PointerRouter(UiSystem& ui) : ui_(ui) {}
  void Route(const std::vector<PointerEvent>& events);
  // The primary finger's touch began on a raycast target (false when no finger is down).
  bool PrimaryOnUi() const;
  bool PrimaryHeld() const { return primary_ >= 0; }

 private:
  struct Touch {
    bool onUi = false;
    Handle<Object> hit;
    Handle<Selectable> pressed;
    Handle<Selectable> dragging;
    Vec2 down{0};
    Vec2 last{0};
  };
  void Down(int finger, Vec2 at);
  void Move(Touch& touch, PointerData& data);
  void Up(Touch& touch, const PointerData& data);
  bool StillOver(const Selectable& widget, Vec2 at) const;
  float DragThreshold() const;

  UiSystem& ui_;
  std::map<int, Touch> touches_;
  int primary_ = -1;
};

}  // namespace engine::ui
