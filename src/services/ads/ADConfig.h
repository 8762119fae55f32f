#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/ads/ADType.h"

namespace TRVX::Ads {

struct ADSource;

struct ADMediationItem {
  std::string source;
  int type = 0;

  const ADSource* ADSourceOf() const;
  // `type` when it names an ADType, otherwise Unkonwn.
  ADType ADTypeOf() const;
};

// One full-screen section. The ad-unit maps hold, per source name, an {"id", "check_id"}
// object or a JSON text of one; other keys are carried along.
struct ADConfigItem {
  bool Disable = false;
  std::optional<nlohmann::ordered_json> RewardVideo;
  std::optional<nlohmann::ordered_json> Interstitial;
  std::optional<std::vector<ADMediationItem>> Mediation;
  int CountdownInterval = 0;
  int RetryBaseInterval = 0;
};

struct BannerConfigItem {
  bool Disable = false;
  std::optional<nlohmann::ordered_json> BannerVideo;
  std::optional<std::vector<ADMediationItem>> Mediation;
};

// Which sources serve which ads, under which ad-unit ids: the backend's format, kept whole.
struct ADConfig {
  std::optional<ADConfigItem> PassiveAd;
  std::optional<ADConfigItem> ManualAd;
  std::optional<BannerConfigItem> BannerAd;

  // Throws nlohmann::json::exception on a wrongly typed member; unknown keys are ignored.
  static ADConfig FromJson(const nlohmann::ordered_json& json);
  // Absent sections are written as null.
  nlohmann::ordered_json ToJson() const;
};

}  // namespace TRVX::Ads
