/*
 * Creates the banner with an opaque dark grey background on construction; an empty id creates none
 * and leaves hasInitialized false.
 */
#include "services/ads/MaxBannerLoader.h"

namespace TRVX::Ads {

MaxBannerLoader::MaxBannerLoader(std::string id, platform::AdSdk& sdk) : BaseBannerLoader(std::move(id)) {
  if (BannerAdUnitId.empty() || hasInitialized) return;
  sdk.CreateBanner(BannerAdUnitId);
  sdk.SetBannerBackgroundColor(BannerAdUnitId, 0.2f, 0.2f, 0.2f, 1);
  hasInitialized = true;
}

}  // namespace TRVX::Ads
