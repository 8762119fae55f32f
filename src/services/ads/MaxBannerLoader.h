#pragma once
#include <string>

#include "platform/AdSdk.h"

namespace TRVX::Ads {

class BaseBannerLoader {
 public:
  explicit BaseBannerLoader(std::string id) : BannerAdUnitId(std::move(id)) {}
  virtual ~BaseBannerLoader() = default;
  std::string BannerAdUnitId;
};

// Creates its banner in the SDK; nothing in the game shows or hides it.
class MaxBannerLoader : public BaseBannerLoader {
 public:
  MaxBannerLoader(std::string id, platform::AdSdk& sdk);
  bool hasInitialized = false;
};

}  // namespace TRVX::Ads
