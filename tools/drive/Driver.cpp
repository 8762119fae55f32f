#include "Driver.h"

#include <nlohmann/json.hpp>

namespace drive {

std::string Driver::Execute(const std::string& line) {
  return nlohmann::json{{"ok", false}, {"error", "unknown command: " + line}}.dump();
}

}  // namespace drive
