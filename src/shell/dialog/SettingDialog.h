#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "shell/dialog/BaseDialog.h"

namespace engine::ui {
class Button;
class Text;
class Toggle;
}  // namespace engine::ui

// The player's settings: sound effects, music and vibration switches, the graphics quality
// (automatic, low, middle, high), the privacy and terms pages, a feedback mail carrying the
// player's ids and device facts, and the app version. Destroyed on dismissal, so each
// opening reads the settings afresh.
class SettingDialog : public BaseDialog {
 public:
  engine::Handle<engine::ui::Button> soundEffectButton;
  engine::Handle<engine::ui::Button> musicButton;
  engine::Handle<engine::ui::Button> vibrationButton;
  engine::Handle<engine::Object> soundEffectOn, soundEffectOff;
  engine::Handle<engine::Object> musicOn, musicOff;
  engine::Handle<engine::Object> vibrationOn, vibrationOff;
  engine::Handle<engine::ui::Button> privacyPolicyButton;
  engine::Handle<engine::ui::Button> subscriptionsTermsButton;
  engine::Handle<engine::ui::Button> feedbackButton;
  engine::Handle<engine::ui::Text> versionText;
  engine::Handle<engine::Object> debugButton;  // never shown
  // Objects named "Auto", "Low", "Middle" and "High", exclusive through their group.
  engine::Handle<engine::ui::Toggle> autoQualityToggle, lowQualityToggle, middleQualityToggle,
      highQualityToggle;
  engine::Handle<engine::ui::Text> autoQualityText, lowQualityText, middleQualityText, highQualityText;
  engine::Vec4 selectColor{1};
  engine::Vec4 unSelectColor{107 / 255.f, 87 / 255.f, 88 / 255.f, 1};

  // The dialog-open sound, then a grow.
  void Show() override;
  void Dismiss() override { DismissWithDestroy(); }

  void RefreshSoundEffectButton();
  void RefreshMusicButton();
  void RefreshVibrationButton();
  void RefreshQualityToggleState();
  void RefreshShadowColor();
  void OnToggleValueChanged(bool isOn, const engine::ui::Toggle& toggle);

  // The player's ids and device facts as one line of JSON; ids not yet known are left out.
  static nlohmann::ordered_json FeedbackBlock();
  static std::string FeedbackBody();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnShow() override;
  void OnDismiss() override;

 private:
  // A switch: flips its setting, shows it, reports which way it went, then the click.
  void WireSwitch(engine::ui::Button* button, void (*flip)(), void (SettingDialog::*refresh)(),
                  bool (*isOpen)(), const char* onEvent, const char* offEvent);
  void SendFeedbackMail();

  bool listening_ = false;

  BOOST_DESCRIBE_CLASS(SettingDialog, (BaseDialog),
                       (soundEffectButton, musicButton, vibrationButton, soundEffectOn, soundEffectOff,
                        musicOn, musicOff, vibrationOn, vibrationOff, privacyPolicyButton,
                        subscriptionsTermsButton, feedbackButton, versionText, debugButton, autoQualityToggle,
                        lowQualityToggle, middleQualityToggle, highQualityToggle, autoQualityText,
                        lowQualityText, middleQualityText, highQualityText, selectColor, unSelectColor),
                       (), ())
};
