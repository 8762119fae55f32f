#pragma once
#include <string_view>

// The crash reporter of the backend SDK family: the reports' user id and the exceptions the
// game survived. Calls are made only once the A/B start-up found the family available, and a
// failing report never fails its caller.
class CrashlyticsHelper {
 public:
  // Start-up, nobody waits: makes the exception sink report here, waits for the backend SDK
  // check and sets the user id to the device id known at that moment.
  static void Init();
  static void Log(std::string_view message);
  static void LogNonFatalCrash(std::string_view what);

  // Set by the A/B start-up once the backend SDK family proved available; never cleared.
  static void SetAvailable();
  static bool IsAvailable();
};
