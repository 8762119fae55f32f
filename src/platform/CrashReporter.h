#pragma once
#include <string_view>

namespace platform {

// The crash reporter of the backend SDK family. Any call may throw.
class CrashReporter {
 public:
  virtual ~CrashReporter() = default;
  virtual void SetUserId(std::string_view id) = 0;
  // A line of the log sent with the next report.
  virtual void Log(std::string_view message) = 0;
  // An exception the game survived.
  virtual void RecordNonFatal(std::string_view what) = 0;
};

}  // namespace platform
