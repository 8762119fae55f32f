#pragma once
#include <cstdint>

namespace platform {

// The device's vibration motor.
class Vibrator {
 public:
  virtual ~Vibrator() = default;
  virtual bool HasVibrator() const = 0;
  // Whether the strength of a vibration can be chosen.
  virtual bool HasAmplitudeControl() const = 0;
  // The strength the system uses when none is chosen, 1 to 255.
  virtual int DefaultAmplitude() const = 0;
  // One vibration of `milliseconds` at `amplitude` (1 to 255).
  virtual void Vibrate(int64_t milliseconds, int amplitude) = 0;
  virtual void Cancel() = 0;
};

}  // namespace platform
