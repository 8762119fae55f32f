/*
 * Converts the ad configuration between JSON and the ADConfig structs. FromJson reads the sections
 * through Section, Map and Mediation, which turn a missing or null member into an absent optional
 * or a default. ToJson mirrors them with the Write overloads, which turn an absent optional back
 * into null. The ad-unit maps are copied whole, so extra keys inside them survive a round trip,
 * while unknown keys of a section or of the top level are dropped.
 */
#include "services/ads/ADConfig.h"

#include "services/ads/ADSource.h"

namespace TRVX::Ads {

using nlohmann::ordered_json;

namespace {

template <class T>
T Member(const ordered_json& json, const char* key, T fallback) {
  // On a value that is not an object, find gives end(), so the fallback is returned.
  auto it = json.find(key);
  return it == json.end() || it->is_null() ? fallback : it->get<T>();
}

std::optional<ordered_json> Map(const ordered_json& json, const char* key) {
  auto it = json.find(key);
  if (it == json.end() || it->is_null()) return std::nullopt;
  // 302 is the library's own id for a type mismatch, so a handler for ordered_json::exception
  // catches this like its other errors.
  if (!it->is_object())
    throw ordered_json::type_error::create(302, std::string(key) + " is not an object", nullptr);
  return *it;
}

std::optional<std::vector<ADMediationItem>> Mediation(const ordered_json& json) {
  auto it = json.find("mediation");
  if (it == json.end() || it->is_null()) return std::nullopt;
  std::vector<ADMediationItem> items;
  // Throws when the value is not an array. An entry without a source keeps "", which no ADSource
  // matches later.
  for (const ordered_json& entry : it->get_ref<const ordered_json::array_t&>())
    items.push_back({Member<std::string>(entry, "source", ""), Member<int>(entry, "type", 0)});
  return items;
}

ordered_json Write(const std::optional<ordered_json>& map) {
  return map ? *map : ordered_json(nullptr);
}

ordered_json Write(const std::optional<std::vector<ADMediationItem>>& items) {
  // An absent list becomes null and an empty one [], so reading them back keeps the difference.
  if (!items) return nullptr;
  ordered_json out = ordered_json::array();
  for (const ADMediationItem& item : *items) out.push_back({{"source", item.source}, {"type", item.type}});
  return out;
}

std::optional<ADConfigItem> Section(const ordered_json& json, const char* key) {
  auto it = json.find(key);
  if (it == json.end() || it->is_null()) return std::nullopt;
  return ADConfigItem{Member<bool>(*it, "disable", false),
                      Map(*it, "reward_video"),
                      Map(*it, "interstitial"),
                      Mediation(*it),
                      Member<int>(*it, "count_down_interval", 0),
                      Member<int>(*it, "retry_base_interval", 0)};
}

ordered_json Write(const std::optional<ADConfigItem>& item) {
  if (!item) return nullptr;
  return {{"disable", item->Disable},
          {"reward_video", Write(item->RewardVideo)},
          {"interstitial", Write(item->Interstitial)},
          {"mediation", Write(item->Mediation)},
          {"count_down_interval", item->CountdownInterval},
          {"retry_base_interval", item->RetryBaseInterval}};
}

}  // namespace

const ADSource* ADMediationItem::ADSourceOf() const {
  return ADSource::ConvertFrom(source);
}

ADType ADMediationItem::ADTypeOf() const {
  // Mapped case by case, so a number such as 7 gives Unkonwn, which the loader generators in
  // ADManager skip.
  switch (type) {
    case 0:
      return ADType::Interstitial;
    case 1:
      return ADType::RewardedVideo;
    case 2:
      return ADType::Banner;
    case 3:
      return ADType::Batch;
    default:
      return ADType::Unkonwn;
  }
}

ADConfig ADConfig::FromJson(const ordered_json& json) {
  // Without this check an array or a number would read as a configuration with no sections instead
  // of failing.
  if (!json.is_object())
    throw ordered_json::type_error::create(302, "ad configuration is not an object", nullptr);
  ADConfig config;
  config.PassiveAd = Section(json, "passive_ad");
  config.ManualAd = Section(json, "manual_ad");
  if (auto it = json.find("banner_ad"); it != json.end() && !it->is_null())
    config.BannerAd =
        BannerConfigItem{Member<bool>(*it, "disable", false), Map(*it, "banner_video"), Mediation(*it)};
  return config;
}

ordered_json ADConfig::ToJson() const {
  ordered_json banner = nullptr;
  if (BannerAd)
    banner = {{"disable", BannerAd->Disable},
              {"banner_video", Write(BannerAd->BannerVideo)},
              {"mediation", Write(BannerAd->Mediation)}};
  return {{"passive_ad", Write(PassiveAd)}, {"manual_ad", Write(ManualAd)}, {"banner_ad", banner}};
}

}  // namespace TRVX::Ads
