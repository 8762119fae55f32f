/*
 * Builds the JSON for one upload: Body turns each entry into a row through Event, then adds the
 * header stamped with the server time.
 */
#include "services/analytics/ServerLogWrapper.h"

#include "foundation/log/LogEvent.h"

namespace {

using Json = nlohmann::ordered_json;

Json TextOrNull(const std::optional<std::string>& text) {
  return text ? Json(*text) : Json(nullptr);
}

}  // namespace

Json ServerLogWrapper::Event(const LogEvent& entry) {
  Json row;
  row["log_id"] = entry.LogId();
  // A missing label, event or URL is still written, as null, whereas refer and extra are left out.
  row["label"] = TextOrNull(entry.label);
  row["session_id"] = entry.SessionId();
  row["is_active"] = entry.isActive;
  row["event"] = TextOrNull(entry.event);
  row["open_url"] = TextOrNull(entry.openURL);
  row["timestamp"] = entry.ts;
  if (entry.refer) row["refer"] = *entry.refer;
  if (entry.extra && !entry.extra->is_null()) row["extra"] = *entry.extra;
  return row;
}

Json ServerLogWrapper::Body(const std::deque<LogEvent>& batch, const Json& header, int64_t serverTimestamp) {
  Json body;
  Json& data = body["data"] = Json::array();
  // The rows go in before "header" is added: ordered_json keeps its members in a vector, so a new
  // key can invalidate the `data` reference.
  for (const LogEvent& entry : batch) data.push_back(Event(entry));
  Json& head = body["header"] = header;
  head["ts"] = serverTimestamp;
  return body;
}
