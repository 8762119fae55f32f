/*
 * Wires the two buttons of the rating prompt, where cancel just closes it and confirm stores,
 * requests and reports the rating first.
 */
#include "services/rating/ScoringDialog.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "foundation/ExceptionHelper.h"
#include "services/analytics/Tracker.h"
#include "services/rating/StoreReviewHelper.h"
#include "shell/helper/GameHelper.h"

BRISKTOR_COMPONENT(ScoringDialog);

void ScoringDialog::OnCreate() {
  BaseDialog::OnCreate();
  if (engine::ui::Button* cancel = cancelButton.Get())
    cancel->AddListener([this] {
      GameHelper::PlayClickSoundAndVibration();
      Dismiss();
    });
  if (engine::ui::Button* confirm = confirmButton.Get()) confirm->AddListener([this] { Confirm(); });
}

void ScoringDialog::Confirm() {
  // Stored first, so the player counts as having rated even if the review request fails.
  GameHelper::SetPlayerPrefForInt(HasScoredKey, 1);
  GameHelper::PlayClickSoundAndVibration();
  // A store without its review helper must not keep the prompt open or swallow the report.
  try {
    StoreReviewHelper::RequestReview();
  } catch (...) {
    ExceptionHelper::Handle(std::current_exception());
  }
  Tracker::SendFirebaseAnalytics("rate_app_done", nlohmann::ordered_json::object());
  // Stays last, as dismissal goes on to destroy this dialog.
  Dismiss();
}
