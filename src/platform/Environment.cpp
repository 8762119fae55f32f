/*
 * Reads the variable anew at each lookup and copies its value, so later environment changes cannot
 * alter a result.
 */
#include "platform/Environment.h"

#include <cstdlib>

namespace platform {

Environment ProcessEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (!value || !*value) return std::nullopt;
    return std::string(value);
  };
}

}  // namespace platform
