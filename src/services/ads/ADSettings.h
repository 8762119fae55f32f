#pragma once
#include <string>

namespace TRVX::Ads {

// The operator's ad values: the ad-unit salt, the SDK key and the vendor name sent with paid
// impressions. The defaults match the built-in ad units, so videos work on a first launch.
struct ADSettings {
  std::string adUnitSalt = "b7Kq2Xv9P";
  std::string sdkKey = std::string(86, 'L');
  std::string vendor = "AppLovin MAX";
};

}  // namespace TRVX::Ads
