#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/LocalAdSdk.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Platform.h"
#include "platform/Sdks.h"

namespace testing_support {

// A device in memory whose ad SDK is the local stand-in: what the SDK posts waits in `posted`
// until the test delivers it, and its video screen ends when the test calls `videoEnds`.
struct LocalAdDevice {
  explicit LocalAdDevice(int64_t utcMillis) : clock(utcMillis) {}
  LocalAdDevice(const LocalAdDevice&) = delete;
  LocalAdDevice& operator=(const LocalAdDevice&) = delete;

  platform::Platform Device() {
    platform::Platform device;
    device.clock = &clock;
    device.preferences = &store;
    sdks.ads = &sdk;
    device.sdks = &sdks;
    return device;
  }
  // Runs what the SDK has posted so far; what those post waits for the next call.
  void DeliverPosted() {
    for (auto& fn : std::exchange(posted, {})) fn();
  }

  platform::ManualClock clock;
  platform::MemoryPreferenceStore store;
  std::vector<std::function<void()>> posted;
  std::function<void(bool)> videoEnds;
  platform::LocalAdSdk sdk{[this](std::function<void()> fn) { posted.push_back(std::move(fn)); },
                           [this](std::function<void(bool)> closed) { videoEnds = std::move(closed); }};
  platform::Sdks sdks;
};

}  // namespace testing_support
