#pragma once
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/AdSdk.h"

namespace platform {

// The ad SDK of a desktop build: every unit fills, and a rewarded video is whatever the screen
// hook plays (a few seconds the player may cut short). Without an SDK key it never starts.
// Switches make loads fail with no fill or shows fail to display, for the no-ad paths.
class LocalAdSdk : public AdSdk {
 public:
  // Queues a function to run on the main thread at the next frame.
  using Poster = std::function<void(std::function<void()>)>;
  // Plays a video and reports once whether it was watched to its end.
  using Screen = std::function<void(std::function<void(bool watched)> closed)>;
  static constexpr int kDisplayFailed = -23;

  LocalAdSdk(Poster post, Screen screen);

  bool failLoads = false;
  bool failDisplay = false;
  std::string countryCode = "US";

  void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
  void SetUserId(const std::string& userId) override { userId_ = userId; }
  void SetHasUserConsent(bool consent) override { consent_ = consent; }
  void Initialize() override;
  int AddStartedListener(std::function<void(const AdSdkConfiguration&)> listener) override;
  int AddListener(AdKind kind, Callbacks callbacks) override;
  void RemoveListener(int id) override;
  void Load(AdKind kind, const std::string& adUnitId) override;
  bool IsReady(AdKind kind, const std::string& adUnitId) const override;
  void Show(AdKind kind, const std::string& adUnitId) override;
  void CreateBanner(const std::string& adUnitId) override { banners_.insert(adUnitId); }
  void SetBannerBackgroundColor(const std::string&, float, float, float, float) override {}
  std::string ErrorCodeName(int errorCode) const override;

  const std::string& UserId() const { return userId_; }
  bool HasBanner(const std::string& adUnitId) const { return banners_.count(adUnitId) > 0; }
  bool Showing() const { return showing_; }

 private:
  struct Listener {
    int id;
    AdKind kind;
    Callbacks callbacks;
  };
  AdInfo Record(AdKind kind, const std::string& adUnitId) const;
  // Calls `member` of every listener of `kind`, on the next frame.
  void Deliver(AdKind kind, AdSdk::UnitCallback Callbacks::*member, const std::string& adUnitId);
  void DeliverError(AdKind kind, AdSdk::ErrorCallback Callbacks::*member, const std::string& adUnitId,
                    int code);
  void Closed(AdKind kind, const std::string& adUnitId, bool watched);

  Poster post_;
  Screen screen_;
  std::string sdkKey_, userId_;
  bool consent_ = false;
  bool started_ = false;
  bool showing_ = false;
  int nextId_ = 1;
  std::vector<std::pair<int, std::function<void(const AdSdkConfiguration&)>>> startedListeners_;
  std::vector<Listener> listeners_;
  std::set<std::pair<AdKind, std::string>> ready_;
  std::set<std::string> banners_;
};

}  // namespace platform
