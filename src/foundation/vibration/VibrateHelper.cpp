#include "foundation/vibration/VibrateHelper.h"

// This device has no vibrator.
void VibrateHelper::Vibrate() {}
void VibrateHelper::WeakVibrate() {}
