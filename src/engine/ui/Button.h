#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// Clicks its listeners when a press ends on it. While held it shrinks a little, on real
// time, so it answers the finger even when the game is paused.
class Button : public Selectable {
 public:
  float pressedScale = 0.92f;
  Listeners<> onClick;

  int AddListener(std::function<void()> listener) { return onClick.Add(std::move(listener)); }
  void RemoveListener(int id) { onClick.Remove(id); }
  void RemoveAllListeners() { onClick.Clear(); }
  bool Held() const { return held_; }

  void OnPointerDown(const PointerData& pointer) override;
  void OnClick() override;
  void OnCancel() override;
  void OnUpdate(float dt) override;
  void OnDisable() override;

 private:
  void ApplyPress();

  bool held_ = false;
  float press_ = 0;  // 0 at rest, 1 fully pressed
  Vec3 restScale_{1};

  BOOST_DESCRIBE_CLASS(Button, (Selectable), (pressedScale), (), ())
};

}  // namespace engine::ui
