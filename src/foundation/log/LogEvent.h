#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// One entry of the game's own event log, in the JSON form that is both the stored queue and
// the source of each uploaded row.
class LogEvent {
 public:
  // Now by the device clock, active, and two fresh ids.
  LogEvent();

  int64_t ts;
  bool isActive = true;
  std::optional<std::string> event;
  std::optional<std::string> label;
  std::optional<std::string> openURL;
  // Left out of the JSON when it holds nothing.
  std::optional<std::string> refer;
  // Left out of the JSON when it holds nothing; an empty object is written as {}.
  std::optional<nlohmann::ordered_json> extra;

  const std::string& LogId() const { return logId_; }
  void SetLogId(std::string id) { logId_ = std::move(id); }
  // A new one for every record, not one per session.
  const std::string& SessionId() const { return sessionId_; }
  void SetSessionId(std::string id) { sessionId_ = std::move(id); }

  // "ts", "is_active", "event", "label", "open_url", ["refer"], ["extra"], "log_id", "session_id".
  nlohmann::ordered_json ToJson() const;
  // A fresh record with every member that `json` holds put in its place. Throws
  // nlohmann::json::exception for a value of the wrong type or a `json` that is no object.
  static LogEvent FromJson(const nlohmann::ordered_json& json);
  // An array of records in order, null entries skipped; throws as FromJson, and for a
  // `json` that is not an array.
  static std::vector<LogEvent> ListFromJson(const nlohmann::ordered_json& json);
  static nlohmann::ordered_json ListToJson(const std::vector<LogEvent>& events);

 private:
  std::string logId_;
  std::string sessionId_;
};
