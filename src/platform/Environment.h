#pragma once
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Looks up an environment variable; tests pass their own.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;

// The process's environment; an empty variable counts as unset.
Environment ProcessEnvironment();

}  // namespace platform
