#pragma once
#include <cstdint>

namespace platform {

// The device's wall clock. The driver and tests use a virtual one they can move.
class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  // Milliseconds since 1970-01-01 UTC.
  virtual int64_t UtcMillis() const = 0;
  // The zone's standard offset from UTC in minutes, without daylight saving.
  virtual int StandardZoneOffsetMinutes() const = 0;
};

}  // namespace platform
