/*
 * Searches headers in order, so the first of several equal names wins.
 */
#include "platform/HttpTransport.h"

#include <strings.h>

namespace platform {

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    // strncasecmp compares only name.size() characters; without the size check "Content" would
    // match "Content-Type".
    if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
  }
  return std::nullopt;
}

}  // namespace platform
