#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// A platform class or method that is not there.
class BridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The Android side of the device, as the game reaches it through JNI: static methods of
// platform classes called by name, and what the running activity answers.
class AndroidBridge {
 public:
  // The app's own helper class: "GetSystemPreferLanguage" (text, tags joined by ","),
  // "GetAndroidVersion" (API level), "GetCPUInfo" (text).
  static constexpr const char* kDeviceHelperClass = "com.brisktor.app.DeviceHelper";
  // The store's in-app review: "RequestStoreReview", no arguments, no answer.
  static constexpr const char* kStoreReviewClass =
      "com.trvx.zb.toolbox.googleplay.review.GoogleStoreReviewHelper";

  virtual ~AndroidBridge() = default;
  // Makes an object of `className`, calls its static `method` with `arguments` (an array) and
  // lets the object go. Throws BridgeError when the class or the method is missing.
  virtual nlohmann::json CallStatic(std::string_view className, std::string_view method,
                                    const nlohmann::json& arguments) = 0;
  // Whether an activity runs; without one there is no telephony and no push payload.
  virtual bool HasActivity() const = 0;
  // The telephony service's operator name.
  virtual std::string NetworkOperatorName() = 0;
  // The activity's push payload text.
  virtual std::string ParsePush() = 0;
};

}  // namespace platform
