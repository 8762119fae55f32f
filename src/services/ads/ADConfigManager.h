#pragma once
#include <optional>
#include <string>

#include "engine/time/Task.h"
#include "foundation/Singleton.h"
#include "services/ads/ADConfig.h"

namespace TRVX::Ads {

// The ad configuration of this run: the copy an earlier run stored, else the built-in one.
// A configuration fetched during the run is stored for the next launch only.
class ADConfigManager : public Singleton<ADConfigManager> {
 public:
  static constexpr const char* AD_CONFIG_KEY = "Corvantis.AD.Config.Prefs";

  ADConfigManager();

  // Absent only when loading failed in an unexpected way; then no loaders are built.
  std::optional<ADConfig> config;

  static std::string GetDefaultADConfig();
  // Fetches a fresh configuration in the background, for the next launch.
  void DidFinishLaunch();
  // Never fails to its caller: failures are reported and nothing is stored.
  engine::Task<void> FetchAsync();
  // Stores a configuration that has a manual or a passive section; `config` stays as it is.
  void UpdateConfig(const std::optional<ADConfig>& fetched);

 private:
  static std::optional<ADConfig> Load();
};

}  // namespace TRVX::Ads
