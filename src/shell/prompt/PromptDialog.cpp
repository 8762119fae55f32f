/*
 * Lays out a server alert in the dialog and wires its buttons. SetData hides all slots, lets Fill
 * set up one slot for each button it can place, and then chooses between the button row and the
 * close crosses by what has become visible. A link button goes through OpenLink, which asks
 * IsOpenableLink before anything reaches the device.
 */
#include "shell/prompt/PromptDialog.h"

#include <algorithm>
#include <cctype>

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Links.h"
#include "shell/dialog/BaseButton.h"
#include "shell/helper/GameHelper.h"

BRISKTOR_COMPONENT(PromptDialog);

using ButtonItem = PromptManager::AlertModel::ButtonItem;
using ButtonType = ButtonItem::AlertButtonType;

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
  // above 0x7f can have as plain char.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// Runs at the tap, not when the dialog is filled: an empty link ends quietly, a refused one leaves
// a warning in the log.
void OpenLink(const std::string& url) {
  if (url.empty()) return;
  if (!PromptDialog::IsOpenableLink(url)) {
    engine::LogWarning("the prompt's link is not a web or store page and stays closed: {}", url);
    return;
  }
  if (platform::Links* links = engine::Context::Current().Device().links) links->OpenUrl(url);
}

}  // namespace

bool PromptDialog::IsOpenableLink(std::string_view url) {
  // Refuses everything up to and including the space, and the delete character. Bytes above 0x7f
  // pass.
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; }))
    return false;
  // The first colon ends the scheme; a later one, as before a port number, stays in the rest.
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  // Schemes are compared in lower case, so "HTTPS" passes like "https".
  const std::string scheme = Lower(url.substr(0, colon));
  const std::string_view rest = url.substr(colon + 1);
  // A page needs a place after "//": "https://" alone, or "https:page", goes nowhere.
  const bool hasPlace = rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
  return (scheme == "http" || scheme == "https" || scheme == "market") && hasPlace;
}

PromptDialog& PromptDialog::SetDescription(std::string text) {
  if (description) description->SetText(std::move(text));
  return *this;
}

PromptDialog& PromptDialog::SetData(const PromptManager::AlertModel& alert) {
  SetDescription(alert.Content);
  // The dialog is reused, so slots shown for an earlier alert must be hidden first.
  for (const engine::Handle<BaseButton>& slot : buttons)
    if (slot) slot->GetObject().SetActive(false);
  // With three buttons and two slots the first two are shown; with one button the second slot
  // stays hidden.
  const size_t shown = std::min(alert.ButtonItems.size(), buttons.size());
  for (size_t i = 0; i < shown; ++i)
    if (buttons[i]) Fill(*buttons[i], alert.ButtonItems[i]);
  // Judged by the slots and not by the number of buttons, since Fill leaves a slot hidden when it
  // does not know the kind. ActiveSelf asks for the slot's own flag, which holds even while a
  // parent is hidden.
  const bool anyVisible = std::any_of(buttons.begin(), buttons.end(), [](const auto& slot) {
    return slot && slot->GetObject().ActiveSelf();
  });
  if (buttonRow) buttonRow->SetActive(anyVisible);
  for (const engine::Handle<engine::ui::Button>& cross : closeButtons)
    if (cross) cross->GetObject().SetActive(!anyVisible);
  return *this;
}

void PromptDialog::Fill(BaseButton& slot, const ButtonItem& item) {
  std::function<void()> click;
  switch (item.CurrentButtonType) {
    case ButtonType::CloseApp:
      click = [] { engine::Context::Current().RequestQuit(); };
      break;
    case ButtonType::OpenURL:
      // The link is copied into the lambda, because the alert may be gone by the time of the tap.
      click = [url = item.OpenUrlStr] { OpenLink(url); };
      break;
    case ButtonType::Normal:
      // The action runs before the dialog goes. It is empty for alerts read from JSON, and the
      // button then only closes.
      click = [this, action = item.ClickAction] {
        if (action) action();
        Dismiss();
      };
      break;
    default:
      return;  // a kind this game does not know stays hidden
  }
  const bool green = item.CurrentButtonType == ButtonType::OpenURL;
  if (slot.buttonImage) slot.buttonImage->SetSprite(green ? greenSprite : redSprite);
  if (slot.buttonText) slot.buttonText->SetText(item.Name);
  if (slot.button) {
    // Without this a reused slot would also run the click of the alert before.
    slot.button->RemoveAllListeners();
    slot.button->AddListener([click = std::move(click)] {
      GameHelper::PlayClickSoundAndVibration();
      click();
    });
  }
  slot.GetObject().SetActive(true);
}
