#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The analytics fan-out: the game's own event log and the outside analytics services.
class Tracker {
 public:
  // Queues the event category + "_" + event with its label; the value goes into the map under
  // "value". Nothing is sent when the category, event or label is empty.
  static void Send(std::string_view category, std::string_view event, std::string_view label,
                   std::optional<double> value = std::nullopt,
                   nlohmann::ordered_json extra = nlohmann::ordered_json::object());
  // A named event with parameters, to the analytics service.
  static void SendFirebaseAnalytics(std::string_view name,
                                    nlohmann::ordered_json parameters = nlohmann::ordered_json::object());
  // The attribution service's device id; empty while the service has given none.
  static std::string AppsFlyerId();
};
