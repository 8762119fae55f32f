#include "foundation/vibration/VibrateHelper.h"

#include "shell/helper/GameHelper.h"

// This device has no vibrator.
void VibrateHelper::Vibrate() {}
void VibrateHelper::WeakVibrate() {}

void VibrateHelper::StartContinuityVibration(float delayTime, float deltaSecond) {
  GameHelper::Instance()->StartContinuityVibration(delayTime, deltaSecond);
}

void VibrateHelper::StopContinuityVibration() {
  GameHelper::Instance()->StopContinuityVibration();
}
