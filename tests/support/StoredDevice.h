#pragma once
#include "platform/MemoryPreferenceStore.h"
#include "platform/Platform.h"

namespace testing_support {

// A device whose preferences live in `store`, which outlives the runs made on it.
inline platform::Platform WithStore(platform::MemoryPreferenceStore& store) {
  platform::Platform device;
  device.preferences = &store;
  return device;
}

}  // namespace testing_support
