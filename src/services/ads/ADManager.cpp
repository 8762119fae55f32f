/*
 * Builds ad loaders from the configuration and shows the first ready one for a placement.
 * Initialize copies the configuration, registers a listener and starts the SDK; the listener then
 * passes on any consent and fills the loader lists. TryShow walks the list of its placement and
 * wraps the close handler so that the sound hook is released before the caller hears the result.
 * Consent may be set before or after the start.
 */
#include "services/ads/ADManager.h"

#include "services/ads/ADConfigManager.h"
#include "services/ads/ADSource.h"
#include "services/ads/AdIDItem.h"
#include "services/ads/MaxADLoader.h"
#include "services/ads/MaxPlatform.h"
#include "services/analytics/Tracker.h"

namespace TRVX::Ads {

// The platform is made first so that it, and the SDK it may own, outlive the loaders.
ADManager::ADManager() {
  MaxPlatform::Instance();
}

void ADManager::Initialize(bool withBanner) {
  ConfigUpdated();
  withBanner_ = withBanner;
  platform::AdSdk& sdk = MaxPlatform::Instance().Sdk();
  // Initialize may run again: the configuration and banner choice are refreshed, but no second
  // listener is added. The listener is registered ahead of Init below, so a start triggered there
  // finds it.
  if (!listening_) {
    listening_ = true;
    sdk.AddStartedListener([this, &sdk](const platform::AdSdkConfiguration&) {
      initFinish = true;
      // Consent set before the start was only remembered by SetHasUserConsent; this is where it
      // reaches the SDK.
      if (hasUserConsent) sdk.SetHasUserConsent(*hasUserConsent);
      // The generators append to their lists, so a second started event would double the loaders
      // without this flag.
      if (built_) return;
      built_ = true;
      GenerateManualADLoaders();
      GeneratePassiveADLoaders();
      if (withBanner_) GenerateBannerLoaders();
    });
  }
  // The backend device id becomes the SDK's user id once identity is in place.
  MaxPlatform::Instance().Init("");
}

void ADManager::ConfigUpdated() {
  // Takes a copy. Loaders that are already built keep their ad units.
  config = ADConfigManager::Instance().config;
}

void ADManager::Generate(const std::optional<ADConfigItem>& section, ADPlacement placement,
                         std::vector<std::unique_ptr<BaseADLoader>>& into) {
  if (!config || !section || !section->Mediation) return;
  // List order becomes loader order, and so the preference order in TryShow. For example,
  // {"source": "max", "type": 1} looks up "max" in the reward_video map and, if its check id
  // matches, adds one rewarded loader.
  for (const ADMediationItem& entry : *section->Mediation) {
    const ADSource* source = entry.ADSourceOf();
    if (!source) continue;
    std::optional<AdIDItem> unit;
    const ADType type = entry.ADTypeOf();
    // The entry's type picks the map, not the placement. Banner, Batch and unknown types are
    // skipped.
    if (type == ADType::Interstitial)
      unit = AdIDItem::ConvertFrom(section->Interstitial, source->name);
    else if (type == ADType::RewardedVideo)
      unit = AdIDItem::ConvertFrom(section->RewardVideo, source->name);
    else
      continue;
    // A unit whose check id does not match its id is dropped before any loader receives it.
    if (!unit || !unit->IsValid()) continue;
    into.push_back(std::make_unique<MaxADLoader>(placement, type, unit->id, MaxPlatform::Instance().Sdk()));
  }
}

void ADManager::GenerateManualADLoaders() {
  if (config) Generate(config->ManualAd, ADPlacement::Manual, manualADLoaders);
}

void ADManager::GeneratePassiveADLoaders() {
  if (config) Generate(config->PassiveAd, ADPlacement::Passive, passiveADLoaders);
}

// Applies the filters of Generate to the banner section, where only entries of type 2 count.
void ADManager::GenerateBannerLoaders() {
  if (!config || !config->BannerAd || !config->BannerAd->Mediation) return;
  for (const ADMediationItem& entry : *config->BannerAd->Mediation) {
    const ADSource* source = entry.ADSourceOf();
    if (!source || entry.ADTypeOf() != ADType::Banner) continue;
    std::optional<AdIDItem> unit = AdIDItem::ConvertFrom(config->BannerAd->BannerVideo, source->name);
    if (!unit || !unit->IsValid()) continue;
    bannerLoaders.push_back(std::make_unique<MaxBannerLoader>(unit->id, MaxPlatform::Instance().Sdk()));
  }
}

std::vector<std::unique_ptr<BaseADLoader>>& ADManager::LoadersOf(ADPlacement placement) {
  return placement == ADPlacement::Manual ? manualADLoaders : passiveADLoaders;
}

bool ADManager::IsReady(ADPlacement placement) {
  // True reserves nothing; TryShow asks the loaders again.
  for (auto& loader : LoadersOf(placement))
    if (loader->IsReady()) return true;
  return false;
}

void ADManager::TryShow(ADPlacement placement, BaseADLoader::CloseHandler closeHandler,
                        std::function<void()> displayAction, std::function<void()> notReadyAction) {
  // The hook is released before the caller's handler runs, so sound is already back on when a
  // reward is granted.
  BaseADLoader::CloseHandler closeChain = [this, closeHandler](bool rewarded) {
    if (OnBgmNeedPause) OnBgmNeedPause(false);
    if (closeHandler) closeHandler(rewarded);
  };
  SendLog("manual", "ad_play_encount");
  Tracker::SendFirebaseAnalytics("manual_ad_encount", nlohmann::ordered_json::object());
  for (auto& loader : LoadersOf(placement)) {
    if (!loader->IsReady()) continue;
    Tracker::SendFirebaseAnalytics("manual_ad_impression", nlohmann::ordered_json::object());
    // Both callbacks run before Show, so they precede the close chain even if the loader closes at
    // once.
    if (displayAction) displayAction();
    if (OnBgmNeedPause) OnBgmNeedPause(true);
    loader->Show(closeChain);
    return;
  }
  SendLog("manual", "encount_not_impression");
  // With nothing ready the close handler still hears false, and only then does notReadyAction run.
  closeChain(false);
  if (notReadyAction) notReadyAction();
}

void ADManager::SetHasUserConsent(bool consent) {
  hasUserConsent = consent;
  // Before the start the value is only kept, and the started listener delivers it.
  if (initFinish) MaxPlatform::Instance().Sdk().SetHasUserConsent(consent);
}

void ADManager::SendLog(std::string_view event, std::string_view label) {
  Tracker::Send("ad", event, label);
}

void ADManager::SendLog(std::string_view event, std::string_view label, std::string_view platform,
                        std::string_view mediation, std::string_view ilrd) {
  Tracker::Send("ad", event, label, std::nullopt,
                {{"ad_platform", platform}, {"ad_mediation", mediation}, {"ad_ird", ilrd}});
}

}  // namespace TRVX::Ads
