#pragma once
#include <chrono>

#include "platform/DeviceClock.h"

namespace platform {

// A wall clock that moves only when told: the driver's virtual device time, and tests'.
class ManualClock : public DeviceClock {
 public:
  explicit ManualClock(int64_t utcMillis = 0, int zoneOffsetMinutes = 0)
      : utcMillis_(utcMillis), zoneOffsetMinutes_(zoneOffsetMinutes) {}

  int64_t UtcMillis() const override { return utcMillis_; }
  int StandardZoneOffsetMinutes() const override { return zoneOffsetMinutes_; }

  void Set(int64_t utcMillis) { utcMillis_ = utcMillis; }
  // Negative moves it back, as a player changing the device's date does.
  void Advance(std::chrono::milliseconds by) { utcMillis_ += by.count(); }
  void SetZoneOffsetMinutes(int minutes) { zoneOffsetMinutes_ = minutes; }

 private:
  int64_t utcMillis_;
  int zoneOffsetMinutes_;
};

}  // namespace platform
