#pragma once
#include <functional>
#include <string>

namespace platform {

// The impression record the ad-mediation SDK attaches to its callbacks.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  std::string creativeIdentifier;
  double revenue = 0;
};

// What the SDK reports once it has started.
struct AdSdkConfiguration {
  std::string countryCode;
};

enum class AdKind { Rewarded, Interstitial, Banner };

// The ad-mediation SDK: loads, tests and shows full-screen ads by ad-unit id and creates
// banners. Its callbacks are global per ad kind and carry the ad-unit id; they are delivered
// on the main thread, never inside the call that caused them.
class AdSdk {
 public:
  using UnitCallback = std::function<void(const std::string& adUnitId, const AdInfo& info)>;
  using ErrorCallback = std::function<void(const std::string& adUnitId, int errorCode, const AdInfo& info)>;
  struct Callbacks {
    UnitCallback loaded;
    ErrorCallback loadFailed;
    UnitCallback displayed;
    UnitCallback clicked;
    UnitCallback paid;
    UnitCallback hidden;
    ErrorCallback displayFailed;
    UnitCallback rewardReceived;  // rewarded videos only
  };
  static constexpr int kNoFill = 204;

  virtual ~AdSdk() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  // Starts the SDK; every started listener hears of it on a later frame.
  virtual void Initialize() = 0;
  virtual int AddStartedListener(std::function<void(const AdSdkConfiguration&)> listener) = 0;

  // Returns an id for RemoveListener. Any member may be empty.
  virtual int AddListener(AdKind kind, Callbacks callbacks) = 0;
  virtual void RemoveListener(int id) = 0;

  virtual void Load(AdKind kind, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdKind kind, const std::string& adUnitId) const = 0;
  virtual void Show(AdKind kind, const std::string& adUnitId) = 0;
  virtual void CreateBanner(const std::string& adUnitId) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a) = 0;

  // The name of an error code ("NO_FILL"), or empty when the SDK has none.
  virtual std::string ErrorCodeName(int errorCode) const = 0;
};

}  // namespace platform
