#pragma once
#include "platform/DeviceClock.h"

namespace platform {

// The machine's real wall clock and time zone.
class SystemClock : public DeviceClock {
 public:
  int64_t UtcMillis() const override;
  int StandardZoneOffsetMinutes() const override;
};

}  // namespace platform
