#pragma once
#include <memory>
#include <string>

#include "foundation/Singleton.h"
#include "platform/AdSdk.h"

namespace platform {
class LocalAdSdk;
}

namespace TRVX::Ads {

// Starts the ad-mediation SDK once and reports every paid impression to analytics. The SDK is
// the device's, or, when the device has none, the local stand-in that plays the video overlay.
class MaxPlatform : public Singleton<MaxPlatform> {
 public:
  MaxPlatform();
  ~MaxPlatform();

  bool isInitialized = false;

  platform::AdSdk& Sdk() { return *sdk_; }
  // The local stand-in when it is the one in use, else null.
  platform::LocalAdSdk* LocalSdk() { return local_.get(); }

  void Init(const std::string& userId);
  void OnAdRevenuePaidEvent(const std::string& adUnitId, const platform::AdInfo& info);

 private:
  std::unique_ptr<platform::LocalAdSdk> local_;
  platform::AdSdk* sdk_ = nullptr;
  std::string countryCode_;
};

}  // namespace TRVX::Ads
