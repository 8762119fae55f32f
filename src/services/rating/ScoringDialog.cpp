#include "services/rating/ScoringDialog.h"

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dialog.h"
#include "engine/ui/UiSystem.h"
#include "foundation/ExceptionHelper.h"
#include "services/analytics/Tracker.h"
#include "services/rating/StoreReviewHelper.h"
#include "shell/helper/GameHelper.h"

BRISKTOR_COMPONENT(ScoringDialog);

ScoringDialog& ScoringDialog::Show() {
  engine::Object& root = engine::Context::Current().GetUi().Open("ScoringDialog");
  ScoringDialog& prompt = *root.GetInChildren<ScoringDialog>(true);
  // Dialogs start hidden: the prompt grows into view.
  if (auto* dialog = prompt.GetObject().Get<engine::ui::Dialog>())
    dialog->Open(engine::ui::Dialog::Entrance::Scale);
  return prompt;
}

void ScoringDialog::Dismiss() {
  auto* dialog = GetObject().Get<engine::ui::Dialog>();
  if (!dialog) {
    GetObject().Root().Destroy();
    return;
  }
  // Shrinks away, then goes for good: the prompt is built again if it is ever shown again.
  dialog->Close(engine::ui::Dialog::Exit::Scale);
  engine::After(dialog->closeSeconds).Unscaled().BoundTo(*this).Do([this] { GetObject().Root().Destroy(); });
}

void ScoringDialog::OnCreate() {
  if (engine::ui::Button* cancel = cancelButton.Get())
    cancel->AddListener([this] {
      GameHelper::PlayClickSoundAndVibration();
      Dismiss();
    });
  if (engine::ui::Button* confirm = confirmButton.Get()) confirm->AddListener([this] { Confirm(); });
}

void ScoringDialog::Confirm() {
  GameHelper::SetPlayerPrefForInt(HasScoredKey, 1);
  GameHelper::PlayClickSoundAndVibration();
  // A store without its review helper must not keep the prompt open or swallow the report.
  try {
    StoreReviewHelper::RequestReview();
  } catch (...) {
    ExceptionHelper::Handle(std::current_exception());
  }
  Tracker::SendFirebaseAnalytics("rate_app_done", nlohmann::ordered_json::object());
  Dismiss();
}
