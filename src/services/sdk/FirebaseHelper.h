#pragma once
#include "engine/time/Task.h"

// The one check, per process, that the backend SDK family can run on this device. Remote
// configuration, analytics, crash reports and push all wait for its outcome.
class FirebaseHelper {
 public:
  // Starts the check unless it runs or has finished; returns at once.
  static void Init();
  // Completes in the first frame in which the check has finished, at once when it has.
  static engine::Task<void> WaitInitFinish();
  static bool IsAvailable();
  static bool IsInitFinish();

 private:
  static engine::Task<void> Check();
};
