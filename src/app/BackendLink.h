#pragma once
#include <cstdint>
#include <memory>

#include "foundation/settings/OperatorSettings.h"
#include "platform/HttpTransport.h"

class BackendServer;
namespace platform {
class DeviceClock;
}

namespace app {

// The way to the backend that the settings choose: with no base URL, the built-in backend
// answering in process (so the game needs no network); with one, real HTTPS with the
// certificate checked.
class BackendLink {
 public:
  BackendLink(const OperatorSettings& settings, const platform::DeviceClock* clock, uint64_t seed);
  ~BackendLink();
  BackendLink(const BackendLink&) = delete;
  BackendLink& operator=(const BackendLink&) = delete;

  platform::HttpTransport& Transport() { return *transport_; }
  // The built-in backend; null when a real one is set.
  BackendServer* LocalBackend() { return local_.get(); }

 private:
  std::unique_ptr<BackendServer> local_;
  std::unique_ptr<platform::HttpTransport> transport_;
};

}  // namespace app
