#pragma once
#include <string>

namespace platform {

class DeviceClock;
class PreferenceStore;
class HttpTransport;
class GlSurface;
struct DeviceFacts;

// The device services one run of the game uses. The app or the driver owns them.
struct Platform {
  DeviceClock* clock = nullptr;
  PreferenceStore* preferences = nullptr;
  HttpTransport* http = nullptr;
  // Null when nothing is drawn (the driver between shots, most tests).
  GlSurface* surface = nullptr;
  // Screen, CPU, languages and network of the device.
  const DeviceFacts* facts = nullptr;
  // The 32-byte key of encrypted stored values (StorageKey); empty: values are stored plain.
  std::string storageKey;
};

}  // namespace platform
