#include "app/DesktopDevice.h"

namespace app {

DesktopDevice::DesktopDevice(const platform::Paths& paths, platform::DeviceFacts facts)
    : facts_(std::move(facts)),
      links_(paths.profileDir / "links.jsonl"),
      android_(facts_, paths.profileDir / "android.jsonl"),
      sdks_(paths.profileDir) {}

void DesktopDevice::Fill(platform::Platform& device) {
  device.facts = &facts_;
  device.links = &links_;
  device.android = &android_;
  device.vibrator = &vibrator_;
  device.sdks = &sdks_.Get();
}

}  // namespace app
