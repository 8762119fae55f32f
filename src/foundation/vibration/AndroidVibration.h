#pragma once
#include <cstdint>

// The device's vibrator behind the platform: one-shot vibrations, at most one per 100 ms of
// game time. A device without a vibrator (a desktop) answers every call with nothing more
// than a log line, but the limit still counts the calls it accepted.
class AndroidVibration {
 public:
  static constexpr int minIntervalMilliseconds = 100;

  // `amplitude` -1 is full strength, 0 the device's default, 1 to 255 as given; `cancel` ends
  // a running vibration first.
  static void Vibrate(int64_t milliseconds, int amplitude = -1, bool cancel = false);
};
