#pragma once

// The store's review helper on the Android side, reached through the toolbox's bridge call.
class AndroidNativeUtility {
 public:
  // Throws platform::BridgeError when the device has no such helper.
  static void RequestStoreReview();
};
