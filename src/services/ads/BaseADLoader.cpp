/*
 * Picks the show call that matches Type, provided that ad is ready, and logs its impression
 * through ADManager. A rewarded video logs its finish too, after the close handler has run and
 * only if the reward was earned.
 */
#include "services/ads/BaseADLoader.h"

#include "services/ads/ADManager.h"

namespace TRVX::Ads {

void BaseADLoader::Show(CloseHandler closeHandler) {
  if (Type == ADType::RewardedVideo && IsReady()) {
    // The wrapper below calls the handler unchecked, and calling an empty std::function throws.
    if (!closeHandler) closeHandler = [](bool) {};
    ShowRewardedAd([this, closeHandler](bool rewarded) {
      closeHandler(rewarded);
      if (rewarded) SendLog("rewarded_video_finish");
    });
    SendLog("rewarded_video_impression");
  } else if (Type == ADType::Interstitial && IsReady()) {
    ShowInterstitial(closeHandler);
    SendLog("interstitial_impression");
  } else if (closeHandler) {
    closeHandler(false);
  }
}

bool BaseADLoader::IsReady() {
  switch (Type) {
    case ADType::RewardedVideo:
      return IsRewardedAdReady();
    case ADType::Interstitial:
      return IsInterstitialReady();
    default:
      return false;
  }
}

void BaseADLoader::SendLog(std::string_view label) {
  ADManager::SendLog(placement == ADPlacement::Manual ? "manual" : "passive", label, GetPlatform(),
                     isMediation ? sourceName : std::string(), GetIlrd());
}

}  // namespace TRVX::Ads
