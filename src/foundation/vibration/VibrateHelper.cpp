#include "foundation/vibration/VibrateHelper.h"

#include "foundation/settings/SettingManager.h"
#include "foundation/vibration/AndroidVibration.h"
#include "shell/helper/GameHelper.h"

// The weak and the ordinary buzz are the same 20 ms at full strength.
void VibrateHelper::Vibrate() {
  if (SettingManager::IsCurrentVibrationAvailable()) AndroidVibration::Vibrate(kFeedbackMilliseconds);
}

void VibrateHelper::WeakVibrate() {
  if (SettingManager::IsCurrentVibrationAvailable()) AndroidVibration::Vibrate(kFeedbackMilliseconds);
}

void VibrateHelper::StartContinuityVibration(float delayTime, float deltaSecond) {
  GameHelper::Instance()->StartContinuityVibration(delayTime, deltaSecond);
}

void VibrateHelper::StopContinuityVibration() {
  GameHelper::Instance()->StopContinuityVibration();
}
