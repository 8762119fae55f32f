#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// The analytics service of the backend SDK family: named events with named parameters.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // `parameters` is an object of text, integer or real values. May throw.
  virtual void LogEvent(std::string_view name, const nlohmann::ordered_json& parameters) = 0;
};

}  // namespace platform
