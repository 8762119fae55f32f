/*
 * Opens the settings dialog over an in-memory preference store and a recorder for links and mails,
 * taps its controls, then compares the dialog with what was stored or sent. The fixture owns the
 * store and the recorder and lends them to the engine context by pointer. A test that needs a
 * stored value writes it before opening the dialog. The feedback test takes the recorded mail
 * address apart again to prove that its fields survived the escaping.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/network/PercentEncoding.h"
#include "foundation/quality/QualityManager.h"
#include "foundation/settings/SettingManager.h"
#include "platform/Links.h"
#include "platform/MemoryPreferenceStore.h"
#include "services/identity/UDIDManager.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/SettingDialog.h"
#include "support/UiTap.h"

namespace {

struct RecordedLinks : platform::Links {
  std::vector<std::string> opened, mailed;
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
  void SendMail(const std::string& mailto) override { mailed.push_back(mailto); }
};

struct Settings {
  platform::MemoryPreferenceStore store;
  RecordedLinks links;
  // Device() hands out pointers to store and links, so both must be declared above ctx: they are
  // then built before it and destroyed after it.
  engine::Context ctx{Device(), {}};
  SettingDialog* dialog = nullptr;

  platform::Platform Device() {
    platform::Platform device;
    device.preferences = &store;
    device.links = &links;
    return device;
  }
  void Open() {
    // Fetched anew on each call, because a dismissed dialog is unloaded and the old pointer no
    // longer holds.
    dialog = DialogManager::GetDialog<SettingDialog>();
    dialog->Show();
    Seconds(0.4);
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) ctx.Frame(1 / 60.f);
  }
  void Tap(engine::Object& object) { testing_support::TapOn(ctx, object); }
};

TEST(SettingDialog, ShowsTheStoredQualityAndStoresOnlyWhatThePlayerPicks) {
  Settings s;
  s.store.SetInt(QualityManager::Keys::GRAPHICS_SETTING_QUALITY, 1);  // ForceMedium
  s.Open();
  // The order matters: an option's index is its stored value plus one, so auto is -1, low 0 and
  // middle 1.
  const std::pair<engine::ui::Toggle*, engine::ui::Text*> options[] = {
      {s.dialog->autoQualityToggle.Get(), s.dialog->autoQualityText.Get()},
      {s.dialog->lowQualityToggle.Get(), s.dialog->lowQualityText.Get()},
      {s.dialog->middleQualityToggle.Get(), s.dialog->middleQualityText.Get()},
      {s.dialog->highQualityToggle.Get(), s.dialog->highQualityText.Get()}};
  // Checks all four options, so a second toggle left on or a text left in the selected colour
  // fails too.
  const auto expectChosen = [&](int chosen) {
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(options[i].first->GetObject().Name());
      EXPECT_EQ(options[i].first->isOn, i == chosen);
      EXPECT_EQ(options[i].second->color, i == chosen ? s.dialog->selectColor : s.dialog->unSelectColor);
    }
  };
  // The stored 1 selects index 2, the middle option.
  expectChosen(2);
  EXPECT_EQ(QualityManager::Instance().CurrentQualityType(), QualityManager::QualityType::ForceMedium);

  s.Tap(options[1].first->GetObject());
  expectChosen(1);
  // The fallback of -9 is no quality value used here, so a key that was never written can't pass
  // for a stored 0 or -1.
  EXPECT_EQ(s.store.GetInt(QualityManager::Keys::GRAPHICS_SETTING_QUALITY, -9), 0);
  // A toggle would normally switch off on a second tap; here that would leave no quality chosen.
  s.Tap(options[1].first->GetObject());  // the chosen one stays chosen
  expectChosen(1);
  s.Tap(options[0].first->GetObject());
  expectChosen(0);
  EXPECT_EQ(s.store.GetInt(QualityManager::Keys::GRAPHICS_SETTING_QUALITY, -9), -1);
}

TEST(SettingDialog, SwitchesFlipTheStoredSettingsAndTheirPictures) {
  Settings s;
  s.Open();
  struct Switch {
    engine::ui::Button* button;
    engine::Object* on;
    // Pointers to the static getters let one loop ask the manager itself, beside the stored number
    // and the picture.
    bool (*isOpen)();
    const char* key;
  };
  const Switch switches[] = {{s.dialog->soundEffectButton.Get(), s.dialog->soundEffectOn.Get(),
                              &SettingManager::IsSoundEffectOpen, SettingManager::Keys::SOUND_EFFECT_KEY},
                             {s.dialog->musicButton.Get(), s.dialog->musicOn.Get(),
                              &SettingManager::IsMusicOpen, SettingManager::Keys::MUSIC_KEY},
                             {s.dialog->vibrationButton.Get(), s.dialog->vibrationOn.Get(),
                              &SettingManager::IsVibrationOpen, SettingManager::Keys::VIBRATION_KEY}};
  for (const Switch& sw : switches) {
    SCOPED_TRACE(sw.key);
    // Nothing is stored yet, so this also checks that the three settings start switched on.
    EXPECT_TRUE(sw.isOpen());
    EXPECT_TRUE(sw.on->ActiveSelf());
    s.Tap(sw.button->GetObject());
    EXPECT_FALSE(sw.isOpen());
    // The fallback of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(s.store.GetInt(sw.key, -1), 0);
    EXPECT_FALSE(sw.on->ActiveSelf());
  }
  // A fresh dialog reads them afresh.
  s.dialog->Dismiss();
  EXPECT_FALSE(DialogManager::IsDialogLoaded<SettingDialog>());
  s.Open();
  EXPECT_FALSE(s.dialog->musicOn->ActiveSelf());
  EXPECT_TRUE(s.dialog->musicOff->ActiveSelf());
}

// The fields of a "mailto:" address, decoded one by one.
std::map<std::string, std::string> MailFields(const std::string& mailto) {
  std::map<std::string, std::string> fields;
  // The address must hold a '?': what lies between the seven characters of "mailto:" and that mark
  // is the recipient, the rest is the fields.
  const size_t query = mailto.find('?');
  fields["to"] = PercentDecode(mailto.substr(7, query - 7));
  std::string rest = mailto.substr(query + 1);
  while (!rest.empty()) {
    const size_t amp = rest.find('&');
    // Splits at the raw '&' and '=' first and decodes the pieces afterwards, as a mail program
    // would; decoding first would turn an escaped '&' inside a value into a separator.
    const std::string pair = rest.substr(0, amp);
    const size_t eq = pair.find('=');
    fields[pair.substr(0, eq)] = PercentDecode(pair.substr(eq + 1));
    rest = amp == std::string::npos ? "" : rest.substr(amp + 1);
  }
  return fields;
}

TEST(SettingDialog, TheFeedbackMailCarriesIdsThatWouldCutAnUnescapedAddress) {
  Settings s;
  // Unescaped, the '&' would end the body inside the id, and what follows would read as another
  // subject.
  s.store.SetString(UDIDManager::Keys::UDID_KEY, "dev&subject=x#1");
  s.Open();
  s.Tap(s.dialog->feedbackButton->GetObject());
  ASSERT_EQ(s.links.mailed.size(), 1u);
  const std::map<std::string, std::string> fields = MailFields(s.links.mailed[0]);
  EXPECT_EQ(fields.size(), 5u);  // to, subject, cc, bcc, body: nothing added, nothing cut
  EXPECT_EQ(fields.at("subject"), "Feedback");
  EXPECT_EQ(fields.at("cc"), "");
  const std::string& body = fields.at("body");
  // rfind with position 0 looks only at the start, so a result of 0 means that the body begins
  // with this text: nine line breaks for the player's words, then the rule of 19 tildes.
  EXPECT_EQ(body.rfind(std::string(9, '\n') + std::string(19, '~') + "\n\n The following information", 0),
            0u);
  const size_t json = body.find('{');
  ASSERT_NE(json, std::string::npos);
  // The JSON runs to the end of the body; the line breaks after it are white space, which the
  // parser accepts. ordered_json keeps the order of the keys as written, which the check of the
  // first key needs.
  const nlohmann::ordered_json block = nlohmann::ordered_json::parse(body.substr(json));
  EXPECT_FALSE(block.contains("user_id"));  // no account id yet
  EXPECT_EQ(block.begin().key(), "device_id");
  EXPECT_EQ(block["device_id"], "dev&subject=x#1");
  EXPECT_EQ(block["source"], "Google Play");
  EXPECT_EQ(body.substr(body.size() - 2), "\n\n");

  s.Tap(s.dialog->privacyPolicyButton->GetObject());
  s.Tap(s.dialog->subscriptionsTermsButton->GetObject());
  EXPECT_EQ(s.links.opened.size(), 2u);
}

}  // namespace
