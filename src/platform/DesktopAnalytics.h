#pragma once
#include "platform/AnalyticsService.h"
#include "platform/JsonLinesFile.h"

namespace platform {

// The analytics service on a desktop: each event becomes a line of the profile's record.
class DesktopAnalytics : public AnalyticsService {
 public:
  explicit DesktopAnalytics(JsonLinesFile& record) : record_(record) {}
  void LogEvent(std::string_view name, const nlohmann::ordered_json& parameters) override {
    record_.Append({{"service", "analytics"}, {"event", name}, {"parameters", parameters}});
  }

 private:
  JsonLinesFile& record_;
};

}  // namespace platform
