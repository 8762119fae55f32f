#pragma once
#include <string>

namespace platform {

class DeviceClock;
class PreferenceStore;
class HttpTransport;
class GlSurface;
class Links;
class AndroidBridge;
class Vibrator;
struct DeviceFacts;
struct Sdks;

// The device services one run of the game uses. The app or the driver owns them.
struct Platform {
  DeviceClock* clock = nullptr;
  PreferenceStore* preferences = nullptr;
  HttpTransport* http = nullptr;
  // Null when nothing is drawn (the driver between shots, most tests).
  GlSurface* surface = nullptr;
  // Screen, CPU, languages and network of the device.
  const DeviceFacts* facts = nullptr;
  // The 32-byte key of encrypted stored values (StorageKey); empty only while nothing is saved.
  std::string storageKey;
  // Web and mail links; null where nothing may be opened.
  Links* links = nullptr;
  // The platform classes and activity behind the Android bridge; null when there is none.
  AndroidBridge* android = nullptr;
  // The vibration motor; null where there is none to reach.
  Vibrator* vibrator = nullptr;
  // The outside SDKs (analytics, crash reports, push...); null: none of them is there.
  const Sdks* sdks = nullptr;
};

}  // namespace platform
