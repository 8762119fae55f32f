/*
 * Reports the stored consent answer through a callback, opening the dialog first if it has not
 * been completed yet. The answer and the shown flag are separate preferences, so a refusal still
 * counts as asked. RunState is one shared object held by the engine context.
 */
#include "services/consent/GDPRHelper.h"

#include "engine/Context.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiSystem.h"
#include "foundation/PlayerPrefs.h"
#include "platform/PreferenceStore.h"
#include "services/consent/GDPRDialog.h"

GDPRHelper::RunState& GDPRHelper::State() {
  return engine::Context::Current().Single<RunState>();
}

bool GDPRHelper::hasUserConsent() {
  return PlayerPrefs::GetInt("GDPRHasUserConsent", 0) == 1;
}
void GDPRHelper::SetHasUserConsent(bool consent) {
  PlayerPrefs::SetInt("GDPRHasUserConsent", consent ? 1 : 0);
}
bool GDPRHelper::IsGDPRDialogShown() {
  return PlayerPrefs::GetInt("IsGDPRDialogShown", 0) == 1;
}
void GDPRHelper::SetIsGDPRDialogShown(bool shown) {
  PlayerPrefs::SetInt("IsGDPRDialogShown", shown ? 1 : 0);
}

GDPRDialog& GDPRHelper::CreateGDPRDialog() {
  return *engine::Context::Current().GetUi().Open("GDPRDialog").GetInChildren<GDPRDialog>(true);
}

void GDPRHelper::TryShowGDPRDialog(float delaySeconds, std::function<void(bool consent)> dismissAction) {
  // Reads the answer when it runs, not when it is built, so a choice stored meanwhile is the one
  // reported.
  auto report = [dismissAction] {
    if (dismissAction) dismissAction(hasUserConsent());
  };
  if (!ShouldShowGDPRDialog()) {
    SetHasUserConsent(false);
    State().IsDialogDismiss = true;
    report();
    return;
  }
  if (IsGDPRDialogShown()) {
    State().IsDialogDismiss = true;
    report();
    return;
  }
  GDPRDialog& dialog = CreateGDPRDialog();
  dialog.dismissAction = [report] {
    // Set in the dismiss callback, not on opening: a game closed before that asks again.
    SetIsGDPRDialogShown(true);
    report();
  };
  if (delaySeconds > 0)
    dialog.ShowDelay(delaySeconds);
  else
    dialog.Show();
}
