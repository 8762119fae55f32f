#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "services/ads/ADType.h"

namespace TRVX::Ads {

// Keeps one full-screen ad unit loaded, shows it on request and reports one close per show.
class BaseADLoader {
 public:
  using CloseHandler = std::function<void(bool rewarded)>;

  virtual ~BaseADLoader() = default;

  ADPlacement placement = ADPlacement::Manual;
  bool isMediation = true;
  std::string sourceName;
  ADType Type = ADType::Unkonwn;

  // Shows the ad when ready; otherwise the handler hears false at once.
  virtual void Show(CloseHandler closeHandler);
  virtual bool IsReady();
  virtual const std::string& RewardedAdUnitId() const { return rewardedAdUnitId_; }
  virtual void SetRewardedAdUnitId(std::string id) { rewardedAdUnitId_ = std::move(id); }
  virtual const std::string& InterstitialAdUnitId() const { return interstitialAdUnitId_; }
  virtual void SetInterstitialAdUnitId(std::string id) { interstitialAdUnitId_ = std::move(id); }
  virtual void SendLog(std::string_view label);

  virtual std::string GetPlatform() = 0;
  virtual std::string GetIlrd() = 0;
  virtual void ShowRewardedAd(CloseHandler closeHandler) = 0;
  virtual void ShowInterstitial(CloseHandler closeHandler) = 0;
  virtual bool IsRewardedAdReady() = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void AntiRegistered() = 0;

 private:
  std::string rewardedAdUnitId_;
  std::string interstitialAdUnitId_;
};

}  // namespace TRVX::Ads
