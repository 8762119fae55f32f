/*
 * Connects the settings widgets to the stored settings. OnCreate wires the buttons once, while
 * OnEnable reads the current values into the widgets and then attaches the quality toggles. A tap
 * on a switch writes the setting first and redraws from what is stored, so the widgets hold no
 * state of their own for it. Quality goes the same way through the toggles' change events, and the
 * labels are coloured from the toggles. Showing, closing and taps on the wired buttons are
 * reported to the tracker.
 */
#include "shell/dialog/SettingDialog.h"

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/device/BaseUtilities.h"
#include "foundation/localization/I18N.h"
#include "foundation/network/URLHelper.h"
#include "foundation/quality/QualityManager.h"
#include "foundation/settings/SettingManager.h"
#include "foundation/sound/SEPlayer.h"
#include "platform/Links.h"
#include "services/analytics/Tracker.h"
#include "services/identity/UDIDManager.h"
#include "shell/helper/GameHelper.h"

BRISKTOR_COMPONENT(SettingDialog);

using QualityType = QualityManager::QualityType;

namespace {

void SendSetting(std::string_view label) {
  Tracker::Send("setting", "dialog", label);
}

// Exactly one of the pair is active when both exist; either may be missing.
void ShowSwitch(engine::Object* on, engine::Object* off, bool isOn) {
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
}

void OpenPage(const std::string& url) {
  // Where the device offers no links service nothing opens, but the click and the report still
  // follow.
  if (platform::Links* links = engine::Context::Current().Device().links) links->OpenUrl(url);
}

// A page for the browser, then the click and the report.
void WirePage(engine::ui::Button* button, std::string (*url)(), const char* event) {
  if (!button) return;
  button->AddListener([=] {
    // The address is asked for at the tap, not when the button is wired, so it is the one valid at
    // that moment.
    OpenPage(url());
    GameHelper::PlayClickSoundAndVibration();
    SendSetting(event);
  });
}

}  // namespace

void SettingDialog::OnCreate() {
  BaseDialog::OnCreate();
  WireSwitch(soundEffectButton.Get(), &SettingManager::SwitchSoundEffect,
             &SettingDialog::RefreshSoundEffectButton, &SettingManager::IsSoundEffectOpen, "unmute_sound",
             "mute_sound");
  WireSwitch(musicButton.Get(), &SettingManager::SwitchMusic, &SettingDialog::RefreshMusicButton,
             &SettingManager::IsMusicOpen, "unmute_bgm", "mute_bgm");
  WireSwitch(vibrationButton.Get(), &SettingManager::SwitchVibration, &SettingDialog::RefreshVibrationButton,
             &SettingManager::IsVibrationOpen, "open_vibrate", "close_vibrate");
  WirePage(privacyPolicyButton.Get(), &URLHelper::PrivacyPolicyUrl, "privacy_policy");
  WirePage(subscriptionsTermsButton.Get(), &URLHelper::TermsOfServiceUrl, "terms");
  if (feedbackButton) feedbackButton->AddListener([this] { SendFeedbackMail(); });
  if (versionText) versionText->SetText("v" + BaseUtilities::GetVersionName());
  if (debugButton) debugButton->SetActive(false);
}

void SettingDialog::WireSwitch(engine::ui::Button* button, void (*flip)(), void (SettingDialog::*refresh)(),
                               bool (*isOpen)(), const char* onEvent, const char* offEvent) {
  if (!button) return;
  // Copies the function pointers and event names, since the parameters are gone by the time of a
  // tap; `this` is needed to call the refresh method.
  button->AddListener([=, this] {
    // Must come first, because both the refresh and isOpen read the stored setting. With music on,
    // a tap stores off, shows musicOff, and isOpen() is then false, so "mute_bgm" is reported.
    flip();
    (this->*refresh)();
    SendSetting(isOpen() ? onEvent : offEvent);
    // After the switch, so turning sound off is silent.
    GameHelper::PlayClickSoundAndVibration();
  });
}

void SettingDialog::OnEnable() {
  // Comes before the listeners are added, so on the first enable selecting the stored quality
  // can't run OnToggleValueChanged and write it back.
  RefreshQualityToggleState();
  RefreshSoundEffectButton();
  RefreshMusicButton();
  RefreshVibrationButton();
  // OnEnable can run again on the same object; a second set of listeners would handle each change
  // twice.
  if (listening_) return;
  listening_ = true;
  for (const engine::Handle<engine::ui::Toggle>& toggle :
       {autoQualityToggle, lowQualityToggle, middleQualityToggle, highQualityToggle})
    if (engine::ui::Toggle* t = toggle.Get())
      t->onValueChanged.Add([this, t](bool isOn) { OnToggleValueChanged(isOn, *t); });
}

void SettingDialog::Show() {
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::CommonDialogOpen);
  ShowWithScale();
}

void SettingDialog::OnShow() {
  SendSetting("show");
}

void SettingDialog::OnDismiss() {
  SendSetting("close");
}

void SettingDialog::RefreshSoundEffectButton() {
  ShowSwitch(soundEffectOn.Get(), soundEffectOff.Get(), SettingManager::IsSoundEffectOpen());
}

void SettingDialog::RefreshMusicButton() {
  ShowSwitch(musicOn.Get(), musicOff.Get(), SettingManager::IsMusicOpen());
}

void SettingDialog::RefreshVibrationButton() {
  ShowSwitch(vibrationOn.Get(), vibrationOff.Get(), SettingManager::IsVibrationOpen());
}

void SettingDialog::RefreshQualityToggleState() {
  engine::ui::Toggle* chosen = nullptr;
  switch (QualityManager::Instance().CurrentQualityType()) {
    case QualityType::ForceLow:
      chosen = lowQualityToggle.Get();
      break;
    case QualityType::ForceMedium:
      chosen = middleQualityToggle.Get();
      break;
    case QualityType::ForceHigh:
      chosen = highQualityToggle.Get();
      break;
    case QualityType::Auto:
      chosen = autoQualityToggle.Get();
      break;
  }
  // Only the chosen toggle is set; its group turns the others off. If that toggle is missing, the
  // toggles stay as they are.
  if (chosen) chosen->SetIsOn(true);
  // Called directly because the colours must also be right when no listener is attached yet or the
  // toggle was already on.
  RefreshShadowColor();
}

void SettingDialog::OnToggleValueChanged(bool isOn, const engine::ui::Toggle& toggle) {
  // Going from Low to High turns one toggle off and another on. Only the one turned on stores a
  // quality, so the order of the two events doesn't matter.
  if (isOn) {
    // The choice hangs on the object's name, not on which field holds the toggle: renaming the
    // object "High" would leave its taps without effect on the quality, and no error would show.
    const std::string& name = toggle.GetObject().Name();
    QualityManager& quality = QualityManager::Instance();
    if (name == "Auto") quality.SetGraphicsType(QualityType::Auto);
    if (name == "Low") quality.SetGraphicsType(QualityType::ForceLow);
    if (name == "Middle") quality.SetGraphicsType(QualityType::ForceMedium);
    if (name == "High") quality.SetGraphicsType(QualityType::ForceHigh);
  }
  // Runs for the toggle turned off as well, so its label loses the chosen colour.
  RefreshShadowColor();
}

// Reads the toggles rather than the stored quality, so call it after they have changed. A label
// without a toggle is drawn as not chosen.
void SettingDialog::RefreshShadowColor() {
  const std::pair<engine::Handle<engine::ui::Toggle>, engine::Handle<engine::ui::Text>> labels[] = {
      {autoQualityToggle, autoQualityText},
      {lowQualityToggle, lowQualityText},
      {middleQualityToggle, middleQualityText},
      {highQualityToggle, highQualityText}};
  for (const auto& [toggle, text] : labels) {
    if (!text) continue;
    const bool chosen = toggle && toggle->isOn;
    text->color = chosen ? selectColor : unSelectColor;
    // Only the chosen label, white on green, keeps the style's outline; the others read plain.
    text->outlineWidth = chosen ? -1 : 0;
  }
}

nlohmann::ordered_json SettingDialog::FeedbackBlock() {
  // The ordered type keeps the fields in the order they are added, so they read the same way in
  // each mail.
  nlohmann::ordered_json block = nlohmann::ordered_json::object();
  if (const std::string user = UDIDManager::AUID(); !user.empty()) block["user_id"] = user;
  if (const std::string device = UDIDManager::UDID(); !device.empty()) block["device_id"] = device;
  block["app_id"] = BaseUtilities::AppId();
  block["app_name"] = BaseUtilities::CommonParamAppName();
  block["version"] = BaseUtilities::GetVersionName();
  block["phone_version"] = BaseUtilities::GetOSV();
  block["phone_name"] = BaseUtilities::GetOSN();
  block["source"] = BaseUtilities::Channel();
  block["user_time"] = std::to_string(BaseUtilities::GetTimeStamp());
  block["timezone"] = BaseUtilities::GetTimeZone();
  return block;
}

std::string SettingDialog::FeedbackBody() {
  // The empty lines at the top leave the player room to write above the tilde rule. The dump uses
  // no indent, which keeps the block on one line, and replaces invalid UTF-8 in a device string
  // with U+FFFD, where the default handler would throw and no mail would open.
  return std::string(9, '\n') + std::string(19, '~') + "\n\n" +
         " The following information will be used for solving your gaming problem. " + "\n\n" +
         "Game Info:" + "\n\n" +
         FeedbackBlock().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n\n";
}

void SettingDialog::SendFeedbackMail() {
  BaseUtilities::SendEmail(URLHelper::FeedbackEmail(), I18N::Text("feedback"), "", "", FeedbackBody());
  // Both reports record the tap; nothing here waits to learn whether a mail was sent.
  SendSetting("click_feedback");
  Tracker::SendFirebaseAnalytics("feedback", nlohmann::ordered_json::object());
}
