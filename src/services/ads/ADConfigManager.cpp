/*
 * Picks the ad configuration for this run and stores a fetched one for the next. The constructor
 * fills `config` through Load, which reads the text under AD_CONFIG_KEY or falls back to the
 * built-in default. DidFinishLaunch starts FetchAsync, whose result goes through UpdateConfig to
 * the same key, where the next construction finds it.
 */
#include "services/ads/ADConfigManager.h"

#include "engine/time/TaskState.h"
#include "foundation/ExceptionHelper.h"
#include "foundation/network/NetworkHelper.h"
#include "foundation/network/URLHelper.h"
#include "services/ads/AdConfigHelper.h"
#include "shell/helper/GameHelper.h"

namespace TRVX::Ads {

using nlohmann::ordered_json;

namespace {

// The ad units a build ships with; their check ids are made under the default salt.
struct BuiltInUnit {
  const char* id;
  const char* checkId;
};
// Change an id and its check id together: AdIDItem::IsValid recomputes the check id, and a unit
// that does not match gets no loader.
constexpr BuiltInUnit kManualUnit{"3f9a1c7e5b2d4086", "B463C97C4DBD77850C13F51B14A8F4E6"};
constexpr BuiltInUnit kPassiveUnit{"8e2b6d0f4a1c3957", "A3EBC54F4C8CCA165FC100E6F503B828"};
constexpr BuiltInUnit kBannerUnit{"c41d7a9e0b3f5268", "B57C73405E16094154F6CE9B813894BE"};

ordered_json Entry(const BuiltInUnit& unit) {
  return {{"id", unit.id}, {"check_id", unit.checkId}};
}

ADConfig Parse(const std::string& text) {
  return ADConfig::FromJson(ordered_json::parse(text));
}

}  // namespace

ADConfigManager::ADConfigManager() : config(Load()) {}

std::string ADConfigManager::GetDefaultADConfig() {
  // The explicit array() keeps each one-entry mediation list an array, the only form that
  // Mediation accepts.
  const ordered_json config = {
      {"manual_ad",
       {{"disable", false},
        {"reward_video", {{"max", Entry(kManualUnit)}, {"count_down_interval", 30}}},
        {"mediation", ordered_json::array({{{"source", "max"}, {"type", 1}}})},
        {"count_down_interval", 30},
        {"need_other_instead", false}}},
      {"passive_ad",
       {{"disable", false},
        {"interstitial", {{"max", Entry(kPassiveUnit)}, {"count_down_interval", 30}}},
        {"mediation", ordered_json::array({{{"source", "max"}, {"type", 0}}})},
        {"count_down_interval", 30}}},
      {"banner_ad",
       {{"disable", false},
        {"banner_video", {{"max", Entry(kBannerUnit)}}},
        {"mediation", ordered_json::array({{{"source", "max"}, {"type", 2}}})}}}};
  return config.dump();
}

std::optional<ADConfig> ADConfigManager::Load() {
  try {
    const std::string stored = GameHelper::GetPlayerPrefForString(AD_CONFIG_KEY, "");
    if (stored.empty()) return Parse(GetDefaultADConfig());
    ordered_json parsed;
    try {
      parsed = ordered_json::parse(stored);
      // The text "null" parses without error but holds no configuration, so it counts as no stored
      // copy.
      if (parsed.is_null()) return Parse(GetDefaultADConfig());
      return ADConfig::FromJson(parsed);
    } catch (const ordered_json::exception&) {
      // A damaged copy is passed over for this run; its stored text stays until UpdateConfig
      // replaces it.
      return Parse(GetDefaultADConfig());
    }
  } catch (...) {
    ExceptionHelper::Handle(std::current_exception());
    return std::nullopt;
  }
}

void ADConfigManager::DidFinishLaunch() {
  FetchAsync();
}

engine::Task<void> ADConfigManager::FetchAsync() {
  try {
    engine::Task<platform::HttpResponse> sent =
        NetworkHelper::Send(NetworkHelper::GetRequest(URLHelper::ADS_CONFIG));
    const platform::HttpResponse response = co_await sent;
    // FromJson throws on a wrongly typed member, so such a response ends in the handler below and
    // the stored copy stays.
    if (std::optional<ordered_json> data = NetworkHelper::DataInResponse<ordered_json>(response))
      UpdateConfig(ADConfig::FromJson(*data));
  } catch (const engine::TaskCancelled&) {
    // Cancellation goes on to whoever awaits the task; the catch-all below would swallow and
    // report it.
    throw;
  } catch (...) {
    ExceptionHelper::Handle(std::current_exception());
  }
}

void ADConfigManager::UpdateConfig(const std::optional<ADConfig>& fetched) {
  try {
    // A banner section alone is not enough: that configuration is dropped and the earlier copy
    // kept.
    if (!fetched || (!fetched->ManualAd && !fetched->PassiveAd)) return;
    GameHelper::SetPlayerPrefForString(AD_CONFIG_KEY, fetched->ToJson().dump());
  } catch (...) {
    ExceptionHelper::Handle(std::current_exception());
  }
}

}  // namespace TRVX::Ads
