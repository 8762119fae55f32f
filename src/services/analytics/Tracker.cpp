#include "services/analytics/Tracker.h"

#include <string>

#include "engine/core/Log.h"

void Tracker::Send(std::string_view category, std::string_view event, std::string_view label,
                   std::optional<double> value, nlohmann::ordered_json extra) {
  if (category.empty() || event.empty() || label.empty()) return;
  if (!extra.is_object()) extra = nlohmann::ordered_json::object();
  if (value) extra["value"] = *value;
  engine::LogInfo("event {}_{} {} {}", category, event, label, extra.dump());
}

void Tracker::SendFirebaseAnalytics(std::string_view name, nlohmann::ordered_json parameters) {
  if (name.empty()) return;
  engine::LogInfo("analytics {} {}", name, parameters.dump());
}

std::string Tracker::AppsFlyerId() {
  // The attribution service on this platform issues no device id, which it is allowed to do.
  return {};
}
