#pragma once
#include <functional>

#include "shell/hud/HudPresenter.h"

namespace engine::ui {
class Button;
}

// The mimic's board: its HP bar, and the button that wakes it while the player stands by.
class MimicHudPresenter : public HudPresenter {
 public:
  void SetOpenBtnVisible(bool visible);
  bool IsOpenBtnVisible() const;

  void OnCreate() override;

  // Run by the button, before it hides itself and the bar shows.
  std::function<void()> OnOpen;

 protected:
  engine::Handle<engine::ui::Button> openBtn;

  BOOST_DESCRIBE_CLASS(MimicHudPresenter, (HudPresenter), (), (openBtn), ())
};
