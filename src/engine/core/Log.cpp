/*
 * Prints messages to stderr by level and keeps errors, using the current context's log if there is
 * one.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/Context.h"

namespace engine {

void Log::Write(Level level, std::string_view message) {
  switch (level) {
    case Level::Info:
      // A string_view need not end in a null character, so the length is passed along.
      if (verbose_) std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
      break;
    case Level::Warning:
      std::fprintf(stderr, "warning: %.*s\n", static_cast<int>(message.size()), message.data());
      break;
    case Level::Error:
      std::fprintf(stderr, "error: %.*s\n", static_cast<int>(message.size()), message.data());
      errors_.emplace_back(message);
      break;
  }
}

void WriteLog(Log::Level level, std::string_view message) {
  if (Context::HasCurrent()) {
    Context::Current().GetLog().Write(level, message);
    return;
  }
  // Never made verbose, so info messages are dropped here.
  static Log fallback;
  fallback.Write(level, message);
}

}  // namespace engine
