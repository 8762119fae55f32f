#include "platform/SystemClock.h"

#include <chrono>
#include <ctime>

namespace platform {

int64_t SystemClock::UtcMillis() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::StandardZoneOffsetMinutes() const {
  // January and July differ under daylight saving; the standard offset is the smaller one.
  auto offsetAt = [](int month) {
    std::tm probe{};
    probe.tm_year = 126;
    probe.tm_mon = month;
    probe.tm_mday = 15;
    probe.tm_hour = 12;
    probe.tm_isdst = -1;
    const std::time_t t = std::mktime(&probe);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
  };
  const int january = offsetAt(0);
  const int july = offsetAt(6);
  return january < july ? january : july;
}

}  // namespace platform
