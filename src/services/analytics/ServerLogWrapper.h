#pragma once
#include <deque>

#include <nlohmann/json.hpp>

class LogEvent;

// One upload of the event log: the rows of a batch and a header of the common request
// parameters, "data" first.
class ServerLogWrapper {
 public:
  // A row: log_id, label, session_id, is_active, event, open_url, timestamp, then refer and
  // extra when present.
  static nlohmann::ordered_json Event(const LogEvent& entry);
  // `header` is the common request parameters; its "ts" becomes `serverTimestamp`, an integer.
  static nlohmann::ordered_json Body(const std::deque<LogEvent>& batch, const nlohmann::ordered_json& header,
                                     int64_t serverTimestamp);
};
