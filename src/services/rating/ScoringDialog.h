#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Button;
}

// The rating prompt: confirming marks the player as having rated, asks the store for a review
// and reports the rating; either button closes it with the scale form.
class ScoringDialog : public engine::Component {
 public:
  static constexpr const char* HasScoredKey = "ScoringDialog.HSK";

  engine::Handle<engine::ui::Button> cancelButton;
  engine::Handle<engine::ui::Button> confirmButton;

  // Opens a fresh prompt over the game.
  static ScoringDialog& Show();
  void Dismiss();

  void OnCreate() override;

 private:
  void Confirm();

  BOOST_DESCRIBE_CLASS(ScoringDialog, (engine::Component), (cancelButton, confirmButton), (), ())
};
