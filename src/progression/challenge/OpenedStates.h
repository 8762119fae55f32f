#pragma once
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/PlayerPrefs.h"
#include "platform/PreferenceStore.h"

// The stored "opened" flag of streamed one-time sites (mimics, relic digs), by instance id, as
// one JSON object under `key`: {"id": {"is_opened": true}, ...}.
namespace opened_states {

// Empty, "null" or broken text is an empty map; a member that is not an object is left out.
template <class Record>
std::map<std::string, Record> Read(const std::string& key) {
  std::map<std::string, Record> records;
  const platform::PreferenceStore* store = PlayerPrefs::Store();
  const std::string text = store ? store->GetString(key) : std::string();
  const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
  if (!stored.is_object()) return records;
  for (auto it = stored.begin(); it != stored.end(); ++it) {
    if (!it->is_object()) continue;
    const auto opened = it->find("is_opened");
    records[it.key()].isOpened = opened != it->end() && opened->is_boolean() && opened->get<bool>();
  }
  return records;
}

template <class Record>
void Write(const std::string& key, const std::map<std::string, Record>& records) {
  nlohmann::json stored = nlohmann::json::object();
  for (const auto& [id, record] : records) stored[id] = {{"is_opened", record.isOpened}};
  if (platform::PreferenceStore* store = PlayerPrefs::Store()) store->SetString(key, stored.dump());
}

}  // namespace opened_states
