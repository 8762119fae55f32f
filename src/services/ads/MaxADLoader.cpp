/*
 * Keeps one ad unit loaded through the mediation SDK and turns the SDK's callbacks into a close
 * report. The constructor registers the callbacks and starts the first load; a failed load is
 * retried after a growing wait, while a hidden or undisplayable ad reports its close and loads the
 * next one. Showing stores the close handler, the reward callback only sets a flag, and hiding
 * reads that flag. currentAdInfo and netWorkName carry the ad's details into the log lines sent by
 * the base class.
 */
#include "services/ads/MaxADLoader.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Timer.h"
#include "services/ads/ADManager.h"

namespace TRVX::Ads {

using platform::AdInfo;
using platform::AdKind;

MaxADLoader::MaxADLoader(ADPlacement placement_, ADType type, const std::string& adUnitId,
                         platform::AdSdk& sdk)
    : sdk_(sdk) {
  placement = placement_;
  sourceName = "max";
  isMediation = true;
  Type = type;
  if (type == ADType::RewardedVideo) SetRewardedAdUnitId(adUnitId);
  if (type == ADType::Interstitial) SetInterstitialAdUnitId(adUnitId);
  // Without a unit id or a full-screen type nothing is registered or loaded. listener_ stays 0 and
  // the ready checks answer false.
  if (adUnitId.empty() || (type != ADType::RewardedVideo && type != ADType::Interstitial)) return;

  platform::AdSdk::Callbacks callbacks;
  // Listeners are registered per ad kind, not per unit, so each callback first checks that the
  // unit is this loader's.
  callbacks.loaded = [this](const std::string& unit, const AdInfo& info) {
    if (Mine(unit)) OnLoaded(info);
  };
  callbacks.loadFailed = [this](const std::string& unit, int code, const AdInfo&) {
    if (Mine(unit)) OnLoadFailed(code);
  };
  callbacks.displayed = callbacks.paid = [this](const std::string& unit, const AdInfo& info) {
    if (Mine(unit)) currentAdInfo = info;
  };
  callbacks.hidden = [this](const std::string& unit, const AdInfo& info) {
    if (Mine(unit)) OnHidden(info);
  };
  callbacks.displayFailed = [this](const std::string& unit, int code, const AdInfo& info) {
    if (Mine(unit)) OnDisplayFailed(code, info);
  };
  if (type == ADType::RewardedVideo) {
    callbacks.rewardReceived = [this](const std::string& unit, const AdInfo& info) {
      if (!Mine(unit)) return;
      // Only noted here; the handler is told when the ad is hidden.
      isRewardedAdReceivedReward = true;
      currentAdInfo = info;
    };
  }
  // Registered before the first load, so that load's result finds its callbacks in place.
  listener_ = sdk_.AddListener(Kind(), std::move(callbacks));
  Load();
}

MaxADLoader::~MaxADLoader() {
  AntiRegistered();
}

const std::string& MaxADLoader::UnitId() const {
  return Type == ADType::RewardedVideo ? RewardedAdUnitId() : InterstitialAdUnitId();
}

AdKind MaxADLoader::Kind() const {
  return Type == ADType::RewardedVideo ? AdKind::Rewarded : AdKind::Interstitial;
}

std::string MaxADLoader::Prefix() const {
  return Type == ADType::RewardedVideo ? "rewarded_video_" : "interstitial_";
}

std::string MaxADLoader::ErrorName(int code) const {
  std::string name = sdk_.ErrorCodeName(code);
  return name.empty() ? std::to_string(code) : name;
}

void MaxADLoader::Load() {
  if (Type == ADType::RewardedVideo)
    LoadRewardedAd();
  else
    LoadInterstitial();
}

void MaxADLoader::LoadRewardedAd() {
  sdk_.Load(AdKind::Rewarded, RewardedAdUnitId());
}
void MaxADLoader::LoadInterstitial() {
  sdk_.Load(AdKind::Interstitial, InterstitialAdUnitId());
}

// Serialises the latest ad info with its keys in the order written here. The result is an empty
// string until a callback has delivered some info.
std::string MaxADLoader::GetIlrd() {
  if (!currentAdInfo) return {};
  const AdInfo& r = *currentAdInfo;
  const nlohmann::ordered_json ilrd = {{"adUnitIdentifier", r.adUnitIdentifier},
                                       {"networkName", r.networkName},
                                       {"networkPlacement", r.networkPlacement},
                                       {"creativeIdentifier", r.creativeIdentifier},
                                       {"placement", r.placement},
                                       {"revenue", r.revenue}};
  return ilrd.dump();
}

void MaxADLoader::ShowRewardedAd(CloseHandler handler) {
  if (RewardedAdUnitId().empty()) return;
  // Clears the previous show's reward; otherwise an ad closed early would still report true.
  isRewardedAdReceivedReward = false;
  // Stored before Show, so a callback arriving during that call already finds the handler.
  closeHandler = std::move(handler);
  sdk_.Show(AdKind::Rewarded, RewardedAdUnitId());
}

void MaxADLoader::ShowInterstitial(CloseHandler handler) {
  if (InterstitialAdUnitId().empty()) return;
  closeHandler = std::move(handler);
  sdk_.Show(AdKind::Interstitial, InterstitialAdUnitId());
}

bool MaxADLoader::IsRewardedAdReady() {
  return !RewardedAdUnitId().empty() && sdk_.IsReady(AdKind::Rewarded, RewardedAdUnitId());
}

bool MaxADLoader::IsInterstitialReady() {
  return !InterstitialAdUnitId().empty() && sdk_.IsReady(AdKind::Interstitial, InterstitialAdUnitId());
}

// Can be called again, as the destructor does: the id goes back to 0 after removal, and 0 means no
// listener.
void MaxADLoader::AntiRegistered() {
  if (listener_ != 0) sdk_.RemoveListener(listener_);
  listener_ = 0;
}

void MaxADLoader::Close(bool rewarded) {
  // Taken before the call, so a second close report for the same show pays nothing.
  CloseHandler handler = std::exchange(closeHandler, nullptr);
  if (handler) handler(rewarded);
}

void MaxADLoader::OnLoaded(const AdInfo& info) {
  (Type == ADType::RewardedVideo ? rewardedAdRetryAttempt : interstitialsRetryAttempt) = 0;
  if (Type == ADType::RewardedVideo) netWorkName = info.networkName;
  currentAdInfo = info;
}

void MaxADLoader::OnLoadFailed(int code) {
  // Gives labels such as "rewarded_video_error_max_no_fill"; a code the SDK has no name for
  // appears as its number.
  const std::string reason = code == platform::AdSdk::kNoFill ? "no_fill" : ErrorName(code);
  ADManager::SendLog("ad_error", Prefix() + "error_max_" + reason);
  int& attempt = Type == ADType::RewardedVideo ? rewardedAdRetryAttempt : interstitialsRetryAttempt;
  ++attempt;
  netWorkName.reset();
  // The wait doubles with each failure in a row: attempt 1 gives 2, attempt 2 gives 4, attempt 6
  // gives 64, and later ones stay at 64. OnLoaded sets the count back to 0.
  const double wait = std::pow(2.0, std::min(6, attempt));
  engine::After(wait).Do([this] { Load(); });
}

void MaxADLoader::OnHidden(const AdInfo& info) {
  // An interstitial has no reward to earn, so its close reports true.
  const bool rewarded = Type == ADType::RewardedVideo ? isRewardedAdReceivedReward : true;
  // Must come before the reset below: for a rewarded video the handler logs the finish, and that
  // line reads netWorkName through GetPlatform.
  Close(rewarded);
  netWorkName.reset();
  currentAdInfo = info;
  Load();
}

void MaxADLoader::OnDisplayFailed(int code, const AdInfo& info) {
  const std::string reason = code == platform::AdSdk::kNoFill ? "no_fill" : ErrorName(code);
  ADManager::SendLog("ad_error", Prefix() + "error_" + info.networkName + "_" + reason);
  // An ad that could not be displayed pays nothing, even if the reward flag is set. The next load
  // starts at once and leaves the retry count alone.
  Close(false);
  Load();
}

}  // namespace TRVX::Ads
