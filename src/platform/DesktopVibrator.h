#pragma once
#include "platform/Vibrator.h"

namespace platform {

// A desktop has no vibration motor: every request is answered as by a phone without one.
class DesktopVibrator : public Vibrator {
 public:
  bool HasVibrator() const override { return false; }
  bool HasAmplitudeControl() const override { return false; }
  int DefaultAmplitude() const override { return 255; }
  void Vibrate(int64_t, int) override {}
  void Cancel() override {}
};

}  // namespace platform
