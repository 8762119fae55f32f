#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A bad content file: the message names the file, the JSON path inside it and the reason.
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, const std::string& path, const std::string& reason)
      : std::runtime_error(file + ": " + (path.empty() ? "/" : path) + ": " + reason) {}
};

}  // namespace engine
