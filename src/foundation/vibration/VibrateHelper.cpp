/*
 * Passes single buzzes on to the device layer only while the settings allow vibration, asking on
 * each call rather than remembering the answer. The repeating vibration is started and stopped by
 * GameHelper.
 */
#include "foundation/vibration/VibrateHelper.h"

#include "foundation/device/BaseUtilities.h"
#include "foundation/settings/SettingManager.h"
#include "shell/helper/GameHelper.h"

void VibrateHelper::Vibrate() {
  if (SettingManager::IsCurrentVibrationAvailable()) BaseUtilities::VibrateMedium(kFeedbackMilliseconds);
}

void VibrateHelper::WeakVibrate() {
  if (SettingManager::IsCurrentVibrationAvailable()) BaseUtilities::VibrateLight(kFeedbackMilliseconds);
}

void VibrateHelper::StartContinuityVibration(float delayTime, float deltaSecond) {
  GameHelper::Instance()->StartContinuityVibration(delayTime, deltaSecond);
}

void VibrateHelper::StopContinuityVibration() {
  GameHelper::Instance()->StopContinuityVibration();
}
