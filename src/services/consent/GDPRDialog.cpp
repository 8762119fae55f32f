/*
 * Runs the consent dialog: a panel that slides up from below and a chain of steps with two
 * buttons. OnCreate wires the buttons and remembers the panel's resting place, which Show and
 * ShowDelay need before they move it down; OnUpdate then brings it back while `showing` is set.
 * Agree and Decline move between steps, or store the answer and end in Dismiss.
 */
#include "services/consent/GDPRDialog.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/time/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/consent/GDPRHelper.h"

BRISKTOR_COMPONENT(GDPRDialog);

namespace {
struct StepTexts {
  const char* decline;
  const char* agree;
};
constexpr StepTexts kStepTexts[] = {{"Manage Data Settings", "Awesome!I Support that :)"},
                                    {"Next", "Awesome!I Support that :)"},
                                    {"I understand", "Let me fix my settings"}};
// The slide ends once the panel is this close to rest.
constexpr float kSnap = 0.5f;

void SetLabel(engine::ui::Button* button, const char* text) {
  if (!button) return;
  if (auto* label = button->GetObject().GetInChildren<engine::ui::Text>(true)) label->SetText(text);
}
}  // namespace

void GDPRDialog::OnCreate() {
  if (auto* panel = panelRectTransform.Get()) rest_ = panel->anchoredPosition;
  if (auto* title = titleText.Get()) title->SetText("Brisktor");
  if (auto* decline = declineButton.Get()) decline->AddListener([this] { Decline(); });
  if (auto* agree = agreeButton.Get()) agree->AddListener([this] { Agree(); });
  for (size_t i = 0; i < UISteps.size(); ++i)
    if (engine::Object* s = UISteps[i].Get()) s->SetActive(static_cast<int>(i) == step);
  UpdateStep(step);
}

void GDPRDialog::PlaceBelow() {
  if (auto* panel = panelRectTransform.Get()) panel->anchoredPosition = rest_ - engine::Vec2(0, kStartOffset);
}

void GDPRDialog::Show() {
  PlaceBelow();
  showing = true;
}

void GDPRDialog::ShowDelay(float seconds) {
  PlaceBelow();
  engine::After(seconds).Unscaled().BoundTo(GetObject()).Do([this] { showing = true; });
}

void GDPRDialog::OnUpdate(float) {
  auto* panel = panelRectTransform.Get();
  if (!showing || !panel) return;
  // Covers a share of the remaining way each frame: at 60 frames a second 13/60, about 22 percent.
  // The cap at 1 keeps a frame longer than 1/13 s from overshooting.
  const float t = std::min(1.0f, 13 * Ctx().GetClock().RealDelta());
  panel->anchoredPosition += (rest_ - panel->anchoredPosition) * t;
  if (glm::length(rest_ - panel->anchoredPosition) <= kSnap) {
    panel->anchoredPosition = rest_;
    showing = false;
  }
}

void GDPRDialog::UpdateStep(int next) {
  if (next < 0 || next >= static_cast<int>(UISteps.size())) return;
  if (engine::Object* current = UISteps[step].Get()) current->SetActive(false);
  step = next;
  if (engine::Object* shown = UISteps[step].Get()) shown->SetActive(true);
  // Steps past the third reuse the last pair of labels.
  const StepTexts& texts = kStepTexts[std::min(step, 2)];
  SetLabel(declineButton.Get(), texts.decline);
  SetLabel(agreeButton.Get(), texts.agree);
}

// On the last step this button leads back, say from step 2 to step 1, and stores nothing; on the
// others it records consent and closes.
void GDPRDialog::Agree() {
  if (OnLastStep()) {
    UpdateStep(std::max(0, step - 1));
    return;
  }
  GDPRHelper::SetHasUserConsent(true);
  Dismiss();
}

// A refusal is stored only from the last step; before that the button just moves on.
void GDPRDialog::Decline() {
  if (!OnLastStep()) {
    UpdateStep(step + 1);
    return;
  }
  GDPRHelper::SetHasUserConsent(false);
  Dismiss();
}

void GDPRDialog::Dismiss() {
  // Emptied before the call, so the action runs once even if it leads back here. By then the
  // consent is stored, but the dialog is not yet marked as shown.
  if (auto action = std::exchange(dismissAction, nullptr)) action();
  GDPRHelper::SetIsGDPRDialogShown(true);
  GDPRHelper::State().IsDialogDismiss = true;
  GetObject().SetActive(false);
  GetObject().Destroy();
}
