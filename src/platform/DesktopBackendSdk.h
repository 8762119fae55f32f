#pragma once
#include "platform/BackendSdk.h"

namespace platform {

// On a desktop the backend SDK family is always there: its services are the local stand-ins.
class DesktopBackendSdk : public BackendSdk {
 public:
  explicit DesktopBackendSdk(DependencyStatus status = DependencyStatus::Available) : status_(status) {}
  void CheckAndFixDependencies(CheckDone done) override {
    if (done) done(status_);
  }

 private:
  DependencyStatus status_;
};

}  // namespace platform
