/*
 * Chooses the ad SDK, configures and starts it, and forwards its paid callbacks to analytics. The
 * constructor settles which SDK sdk_ points to, so Sdk() can be used before Init. Init supplies
 * the key and user id, and the started callback later fills in the country code that revenue
 * events carry.
 */
#include "services/ads/MaxPlatform.h"

#include "engine/Context.h"
#include "engine/time/Scheduler.h"
#include "foundation/settings/OperatorSettings.h"
#include "platform/LocalAdSdk.h"
#include "platform/Sdks.h"
#include "services/ads/RewardedVideoOverlay.h"
#include "services/analytics/Tracker.h"

namespace TRVX::Ads {

MaxPlatform::MaxPlatform() {
  engine::Context& context = engine::Context::Current();
  const platform::Sdks* sdks = context.Device().sdks;
  // sdk_ never owns what it points to: the device keeps its own SDK, and the local one belongs to
  // local_.
  sdk_ = sdks ? sdks->ads : nullptr;
  if (sdk_) return;
  local_ = std::make_unique<platform::LocalAdSdk>(
      [&context](std::function<void()> fn) { context.GetScheduler().Post(std::move(fn)); },
      [](std::function<void(bool)> closed) { RewardedVideoOverlay::Play(std::move(closed)); });
  sdk_ = local_.get();
}

// Defined here because the header only forward-declares LocalAdSdk, and unique_ptr needs the
// complete type to delete it.
MaxPlatform::~MaxPlatform() = default;

void MaxPlatform::Init(const std::string& userId) {
  if (isInitialized) return;
  // Added before Initialize so the started notice cannot be missed. isInitialized turns true in
  // this callback, not when Init returns.
  sdk_->AddStartedListener([this](const platform::AdSdkConfiguration& configuration) {
    isInitialized = true;
    countryCode_ = configuration.countryCode;
  });
  sdk_->SetSdkKey(OperatorSettings::Current().adSdkKey);
  if (!userId.empty()) sdk_->SetUserId(userId);
  sdk_->Initialize();
  platform::AdSdk::Callbacks paid;
  paid.paid = [this](const std::string& unit, const platform::AdInfo& info) {
    OnAdRevenuePaidEvent(unit, info);
  };
  // One listener for each kind, with no unit filter, so revenue from all units of these three
  // kinds is reported.
  for (platform::AdKind kind :
       {platform::AdKind::Interstitial, platform::AdKind::Rewarded, platform::AdKind::Banner})
    sdk_->AddListener(kind, paid);
}

void MaxPlatform::OnAdRevenuePaidEvent(const std::string&, const platform::AdInfo& r) {
  Tracker::SendFirebaseAnalytics("ad_impression", {{"ad_platform", OperatorSettings::Current().adVendor},
                                                   {"ad_source", r.networkName},
                                                   {"ad_unit_name", r.adUnitIdentifier},
                                                   {"ad_format", r.adFormat},
                                                   {"value", r.revenue},
                                                   {"currency", "USD"},
                                                   {"max_country_code", countryCode_},
                                                   {"creative_identifier", r.creativeIdentifier},
                                                   {"network_placement", r.networkPlacement}});
}

}  // namespace TRVX::Ads
