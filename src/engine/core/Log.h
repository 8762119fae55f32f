#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

// Messages of one run. Errors are also kept, so the driver can report what went wrong.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  void Write(Level level, std::string_view message);
  const std::vector<std::string>& Errors() const { return errors_; }
  // Info lines are written only when verbose (development runs).
  void SetVerbose(bool verbose) { verbose_ = verbose; }

 private:
  std::vector<std::string> errors_;
  bool verbose_ = false;
};

// Writes to the running context's log, or to stderr when none runs.
void WriteLog(Log::Level level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(Log::Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(Log::Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(Log::Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
