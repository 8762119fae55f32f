#pragma once
#include <exception>
#include <functional>
#include <string>

// The one sink for unexpected exceptions. Web, time-out and cancellation failures are expected
// and dropped; aggregates are unwrapped; everything else is reported as a non-fatal crash.
class ExceptionHelper {
 public:
  enum class UploadMode { UPLOAD_IF_NEED = 0, UPLOAD = 1, NOT_UPLOAD = 2 };
  using Reporter = std::function<void(const std::string& what)>;

  static void Handle(std::exception_ptr exception, UploadMode uploadMode = UploadMode::UPLOAD_IF_NEED);
  // Where non-fatal crashes go (the crash reporter); by default the run's error log.
  static void SetReporter(Reporter reporter);
};
