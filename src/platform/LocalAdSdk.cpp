/*
 * Plays the part of an ad network in memory. Load() and Show() change the state at once, while
 * listeners hear of it only through functions handed to post_, never from inside the call. Those
 * functions hold `this`, so the object must outlive them. A unit has to be loaded again after each
 * successful Show(), and only one ad shows at a time.
 */
#include "platform/LocalAdSdk.h"

#include <algorithm>

namespace platform {

namespace {
const char* FormatName(AdKind kind) {
  switch (kind) {
    case AdKind::Rewarded:
      return "REWARDED";
    case AdKind::Interstitial:
      return "INTER";
    case AdKind::Banner:
      return "BANNER";
  }
  return "";
}
}  // namespace

LocalAdSdk::LocalAdSdk(Poster post, Screen screen) : post_(std::move(post)), screen_(std::move(screen)) {}

void LocalAdSdk::Initialize() {
  // As a real mediation SDK, it starts only with the key it was given.
  if (sdkKey_.empty()) return;
  // Listeners are looked up when the posted function runs, so those added after Initialize() but
  // before that are told as well. One added later is not called for a start that has already
  // happened.
  post_([this] {
    started_ = true;
    const AdSdkConfiguration configuration{countryCode};
    // Loops over a copy, so a listener may add or remove listeners without invalidating the
    // iteration.
    for (auto listeners = startedListeners_; auto& [id, listener] : listeners) listener(configuration);
  });
}

// Both listener lists draw ids from nextId_, so an id is unique across them and RemoveListener()
// can search both.
int LocalAdSdk::AddStartedListener(std::function<void(const AdSdkConfiguration&)> listener) {
  startedListeners_.emplace_back(nextId_, std::move(listener));
  return nextId_++;
}

int LocalAdSdk::AddListener(AdKind kind, Callbacks callbacks) {
  listeners_.push_back({nextId_, kind, std::move(callbacks)});
  return nextId_++;
}

void LocalAdSdk::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
  std::erase_if(startedListeners_, [id](const auto& l) { return l.first == id; });
}

AdInfo LocalAdSdk::Record(AdKind kind, const std::string& adUnitId) const {
  return {adUnitId, FormatName(kind), "LocalNetwork", "local_" + adUnitId, "", "local-creative-1", 0.002};
}

// `member` selects which callback of the listener to run; empty ones are skipped. The loop runs
// over a copy, so a listener removed during a delivery is still called in that round.
void LocalAdSdk::Deliver(AdKind kind, AdSdk::UnitCallback Callbacks::*member, const std::string& adUnitId) {
  post_([this, kind, member, adUnitId] {
    const AdInfo info = Record(kind, adUnitId);
    for (auto listeners = listeners_; const Listener& l : listeners)
      if (l.kind == kind && l.callbacks.*member) (l.callbacks.*member)(adUnitId, info);
  });
}

void LocalAdSdk::DeliverError(AdKind kind, AdSdk::ErrorCallback Callbacks::*member,
                              const std::string& adUnitId, int code) {
  post_([this, kind, member, adUnitId, code] {
    const AdInfo info = Record(kind, adUnitId);
    for (auto listeners = listeners_; const Listener& l : listeners)
      if (l.kind == kind && l.callbacks.*member) (l.callbacks.*member)(adUnitId, code, info);
  });
}

void LocalAdSdk::Load(AdKind kind, const std::string& adUnitId) {
  if (failLoads) {
    // A failed load also takes away an ad that was ready before.
    ready_.erase({kind, adUnitId});
    DeliverError(kind, &Callbacks::loadFailed, adUnitId, kNoFill);
    return;
  }
  // Ready at once, ahead of the `loaded` callback.
  ready_.insert({kind, adUnitId});
  Deliver(kind, &Callbacks::loaded, adUnitId);
}

bool LocalAdSdk::IsReady(AdKind kind, const std::string& adUnitId) const {
  return ready_.count({kind, adUnitId}) > 0;
}

void LocalAdSdk::Show(AdKind kind, const std::string& adUnitId) {
  // A refused show leaves ready_ alone, so an ad that was loaded can still be shown later.
  if (failDisplay || showing_ || !IsReady(kind, adUnitId)) {
    DeliverError(kind, &Callbacks::displayFailed, adUnitId, kDisplayFailed);
    return;
  }
  ready_.erase({kind, adUnitId});
  showing_ = true;
  Deliver(kind, &Callbacks::displayed, adUnitId);
  Deliver(kind, &Callbacks::paid, adUnitId);
  auto closed = [this, kind, adUnitId](bool watched) { Closed(kind, adUnitId, watched); };
  if (screen_ && kind == AdKind::Rewarded) {
    // Posted after `displayed` and `paid`, so with a queue that keeps its order the video starts
    // once listeners have heard both. showing_ stays true until the screen calls `closed`.
    post_([this, closed] { screen_(closed); });
  } else {
    // Nothing to play: showing_ is false again before Show() returns, and a rewarded ad counts as
    // watched.
    closed(true);
  }
}

void LocalAdSdk::Closed(AdKind kind, const std::string& adUnitId, bool watched) {
  showing_ = false;
  // The reward is queued before `hidden`, and a video cut short sends only `hidden`.
  if (watched && kind == AdKind::Rewarded) Deliver(kind, &Callbacks::rewardReceived, adUnitId);
  Deliver(kind, &Callbacks::hidden, adUnitId);
}

std::string LocalAdSdk::ErrorCodeName(int errorCode) const {
  switch (errorCode) {
    case kNoFill:
      return "NO_FILL";
    case kDisplayFailed:
      return "FULLSCREEN_AD_NOT_READY";
    case -1:
      return "UNSPECIFIED";
    // Unknown codes give an empty name.
    default:
      return {};
  }
}

}  // namespace platform
