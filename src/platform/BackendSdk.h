#pragma once
#include <functional>

namespace platform {

// The mobile backend SDK family (remote configuration, analytics, crash reports, push) checks
// its dependencies on the device once before any of its services may be used.
class BackendSdk {
 public:
  enum class DependencyStatus { Available, Unavailable };
  using CheckDone = std::function<void(DependencyStatus)>;

  virtual ~BackendSdk() = default;
  // Checks and, where it can, repairs. `done` may run on any thread, even inside the call.
  virtual void CheckAndFixDependencies(CheckDone done) = 0;
};

}  // namespace platform
