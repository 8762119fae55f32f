#pragma once
#include "platform/DesktopAndroidBridge.h"
#include "platform/DesktopLinks.h"
#include "platform/DesktopSdks.h"
#include "platform/DesktopVibrator.h"
#include "platform/DeviceFacts.h"
#include "platform/Paths.h"
#include "platform/Platform.h"

namespace app {

// The stand-ins a desktop gives the game in place of a phone's services, for one run: the
// device's facts, links, the Android bridge, a vibrator with no motor and the outside SDKs.
// They record what they were asked in the profile.
class DesktopDevice {
 public:
  // `facts` as read and chosen at launch (--lang).
  DesktopDevice(const platform::Paths& paths, platform::DeviceFacts facts);

  // Puts what it owns into `device`.
  void Fill(platform::Platform& device);

  const platform::DeviceFacts& Facts() const { return facts_; }
  platform::DesktopLinks& Links() { return links_; }
  platform::DesktopAndroidBridge& Android() { return android_; }
  platform::DesktopSdks& Sdks() { return sdks_; }

 private:
  platform::DeviceFacts facts_;
  platform::DesktopLinks links_;
  platform::DesktopAndroidBridge android_;
  platform::DesktopVibrator vibrator_;
  platform::DesktopSdks sdks_;
};

}  // namespace app
