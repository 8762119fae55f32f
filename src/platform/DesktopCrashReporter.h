#pragma once
#include <string>

#include "platform/CrashReporter.h"
#include "platform/JsonLinesFile.h"

namespace platform {

// Crash reports on a desktop: each non-fatal exception becomes a line of the profile's record,
// with the user id and the log lines gathered since the previous one.
class DesktopCrashReporter : public CrashReporter {
 public:
  explicit DesktopCrashReporter(JsonLinesFile& record) : record_(record) {}
  void SetUserId(std::string_view id) override { userId_ = id; }
  void Log(std::string_view message) override {
    log_.push_back(std::string(message));
    if (log_.size() > kMaxLogLines) log_.erase(log_.begin());
  }
  void RecordNonFatal(std::string_view what) override {
    record_.Append({{"user_id", userId_}, {"exception", what}, {"log", log_}});
    log_.clear();
  }

 private:
  static constexpr size_t kMaxLogLines = 64;
  JsonLinesFile& record_;
  std::string userId_;
  std::vector<std::string> log_;
};

}  // namespace platform
