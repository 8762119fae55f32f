/*
 * Prints each message to stderr as one line starting with "error: ".
 */
#include "platform/ErrorSink.h"

#include <fmt/format.h>

namespace platform {

ErrorSink StderrErrorSink() {
  return [](const std::string& message) { fmt::print(stderr, "error: {}\n", message); };
}

}  // namespace platform
