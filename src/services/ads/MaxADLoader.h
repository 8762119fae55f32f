#pragma once
#include <optional>

#include "platform/AdSdk.h"
#include "services/ads/BaseADLoader.h"

namespace TRVX::Ads {

// A full-screen loader on the ad-mediation SDK. It reacts only to callbacks of its own ad unit,
// and hands each show's close handler out once: a late hide or display failure finds none.
class MaxADLoader : public BaseADLoader {
 public:
  MaxADLoader(ADPlacement placement, ADType type, const std::string& adUnitId, platform::AdSdk& sdk);
  ~MaxADLoader() override;
  MaxADLoader(const MaxADLoader&) = delete;
  MaxADLoader& operator=(const MaxADLoader&) = delete;

  std::string GetPlatform() override { return netWorkName.value_or(""); }
  std::string GetIlrd() override;
  void ShowRewardedAd(CloseHandler closeHandler) override;
  void ShowInterstitial(CloseHandler closeHandler) override;
  bool IsRewardedAdReady() override;
  bool IsInterstitialReady() override;
  void AntiRegistered() override;
  void LoadRewardedAd();
  void LoadInterstitial();

  CloseHandler closeHandler;
  bool isRewardedAdReceivedReward = false;
  std::optional<std::string> netWorkName;
  std::optional<platform::AdInfo> currentAdInfo;
  int rewardedAdRetryAttempt = 0;
  int interstitialsRetryAttempt = 0;

 private:
  const std::string& UnitId() const;
  platform::AdKind Kind() const;
  bool Mine(const std::string& adUnitId) const { return adUnitId == UnitId(); }
  std::string Prefix() const;
  std::string ErrorName(int code) const;
  void Load();
  void Close(bool rewarded);
  void OnLoaded(const platform::AdInfo& info);
  void OnLoadFailed(int code);
  void OnHidden(const platform::AdInfo& info);
  void OnDisplayFailed(int code, const platform::AdInfo& info);

  platform::AdSdk& sdk_;
  int listener_ = 0;
};

}  // namespace TRVX::Ads
