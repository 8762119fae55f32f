#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "services/ads/ADConfig.h"
#include "services/ads/BaseADLoader.h"
#include "services/ads/MaxBannerLoader.h"

namespace TRVX::Ads {

// Holds the ad loaders built from the ad configuration once the SDK has started, and shows
// the first ready video of a placement.
class ADManager : public Singleton<ADManager> {
 public:
  ADManager();

  std::vector<std::unique_ptr<BaseADLoader>> manualADLoaders;
  std::vector<std::unique_ptr<BaseADLoader>> passiveADLoaders;
  std::vector<std::unique_ptr<BaseBannerLoader>> bannerLoaders;
  std::optional<ADConfig> config;
  std::function<void(bool)> OnBgmNeedPause;
  std::optional<bool> hasUserConsent;
  bool initFinish = false;

  // Starts the SDK; once it has started, builds the loaders (once per process).
  void Initialize(bool withBanner);
  void ConfigUpdated();
  void GenerateManualADLoaders();
  void GeneratePassiveADLoaders();
  void GenerateBannerLoaders();

  void TryShow(ADPlacement placement, BaseADLoader::CloseHandler closeHandler,
               std::function<void()> displayAction, std::function<void()> notReadyAction);
  bool IsReady(ADPlacement placement);
  void SetHasUserConsent(bool consent);

  static void SendLog(std::string_view event, std::string_view label);
  static void SendLog(std::string_view event, std::string_view label, std::string_view platform,
                      std::string_view mediation, std::string_view ilrd);

 private:
  void Generate(const std::optional<ADConfigItem>& section, ADPlacement placement,
                std::vector<std::unique_ptr<BaseADLoader>>& into);
  std::vector<std::unique_ptr<BaseADLoader>>& LoadersOf(ADPlacement placement);
  bool listening_ = false;
  bool built_ = false;
  bool withBanner_ = false;
};

}  // namespace TRVX::Ads
