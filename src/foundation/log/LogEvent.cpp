/*
 * Turns log records into JSON and back, singly and as a list. Reading starts from a newly
 * constructed record, so a member absent from the JSON keeps its fresh time, fresh id or default.
 * An empty event, label or open_url is written as null, while an empty refer or extra is left out;
 * both forms read back as empty.
 */
#include "foundation/log/LogEvent.h"

#include "foundation/device/BaseUtilities.h"
#include "foundation/device/Guid.h"

namespace {

using Json = nlohmann::ordered_json;

Json TextOrNull(const std::optional<std::string>& text) {
  return text ? Json(*text) : Json(nullptr);
}

// Takes a member when present: null leaves a text empty, any other type than text throws.
void ReadText(const Json& json, const char* key, std::optional<std::string>& into) {
  const auto found = json.find(key);
  if (found == json.end()) return;
  into = found->is_null() ? std::nullopt : std::optional(found->get<std::string>());
}

void RequireObject(const Json& json) {
  // Calling find on a value that is no object simply finds nothing, so without this check a number
  // would quietly turn into a fresh record.
  if (!json.is_object()) throw Json::type_error::create(302, "a log event is an object", &json);
}

}  // namespace

LogEvent::LogEvent()
    : ts(BaseUtilities::GetTimeStamp()),
      logId_(Guid::NewGuid().ToHex()),
      sessionId_(Guid::NewGuid().ToHex()) {}

Json LogEvent::ToJson() const {
  Json json;
  json["ts"] = ts;
  json["is_active"] = isActive;
  json["event"] = TextOrNull(event);
  json["label"] = TextOrNull(label);
  json["open_url"] = TextOrNull(openURL);
  if (refer) json["refer"] = *refer;
  // An extra that holds a JSON null is treated like no extra at all.
  if (extra && !extra->is_null()) json["extra"] = *extra;
  json["log_id"] = logId_;
  json["session_id"] = sessionId_;
  return json;
}

LogEvent LogEvent::FromJson(const Json& json) {
  RequireObject(json);
  LogEvent record;
  // Null is accepted only for the optional members; for the time, the flag and the two ids it
  // throws as a wrong type.
  if (const auto found = json.find("ts"); found != json.end()) record.ts = found->get<int64_t>();
  if (const auto found = json.find("is_active"); found != json.end()) record.isActive = found->get<bool>();
  ReadText(json, "event", record.event);
  ReadText(json, "label", record.label);
  ReadText(json, "open_url", record.openURL);
  ReadText(json, "refer", record.refer);
  if (const auto found = json.find("extra"); found != json.end()) {
    if (!found->is_null() && !found->is_object())
      throw Json::type_error::create(302, "extra is an object", &json);
    record.extra = found->is_null() ? std::nullopt : std::optional(*found);
  }
  if (const auto found = json.find("log_id"); found != json.end()) record.logId_ = found->get<std::string>();
  if (const auto found = json.find("session_id"); found != json.end())
    record.sessionId_ = found->get<std::string>();
  return record;
}

std::vector<LogEvent> LogEvent::ListFromJson(const Json& json) {
  if (!json.is_array()) throw Json::type_error::create(302, "a log queue is an array", &json);
  std::vector<LogEvent> events;
  for (const Json& entry : json) {
    if (!entry.is_null()) events.push_back(FromJson(entry));
  }
  return events;
}

Json LogEvent::ListToJson(const std::vector<LogEvent>& events) {
  // Made an array explicitly: a default Json is null, so an empty list would be written as null,
  // which ListFromJson refuses.
  Json list = Json::array();
  for (const LogEvent& event : events) list.push_back(event.ToJson());
  return list;
}
