/*
 * Obtains the two backend ids and keeps them in three places: the singleton's memory, the
 * preference store and, for the device id alone, the keychain. TryFetchAsync starts the request
 * loop only while an id is missing, and TakeReply writes a good reply to all of them. The static
 * getters then answer from those copies without any network call.
 */
#include "services/identity/UDIDManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Context.h"
#include "engine/time/Wait.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/device/BaseUtilities.h"
#include "foundation/network/NetworkHelper.h"
#include "platform/PreferenceStore.h"

namespace {

std::string StoredText(const char* key) {
  const platform::PreferenceStore* store = PlayerPrefs::Store();
  return store ? store->GetString(key) : std::string();
}

std::string TextMember(const nlohmann::ordered_json& data, const char* name) {
  const auto it = data.find(name);
  return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::string UDIDManager::UDID() {
  // A reference into the singleton, so the assignments below fill the cache for later calls.
  std::string& cached = Instance().udid;
  if (!cached.empty()) return cached;
  cached = StoredText(Keys::UDID_KEY);
  if (cached.empty()) cached = BaseUtilities::GetKeyChainValue(Keys::UDID_KEYCHAIN_KEY);
  return cached;
}

std::string UDIDManager::AUID() {
  return StoredText(Keys::AUID_KEY);
}

// The account id has no keychain copy, so with an emptied preference store this is false even when
// the device id is recovered, and a fetch runs.
bool UDIDManager::IsReady() const {
  return !UDID().empty() && !AUID().empty();
}

engine::Task<void> UDIDManager::TryFetchAsync(double delay) {
  if (IsReady()) co_return;
  engine::Task<void> fetch = St(delay);
  co_await fetch;
}

double UDIDManager::TimeoutSeconds(int failCount) {
  // The floor of 10 covers the first two requests: 0 failures give 5 and 1 gives 8, both raised to
  // 10, while 2 give 11.
  return std::max(10, 3 * failCount + 5);
}

engine::Task<void> UDIDManager::St(double) {
  for (int failCount = 0;;) {
    try {
      platform::HttpRequest request = NetworkHelper::GetRequest(URLHelper::UDID);
      request.timeoutSeconds = TimeoutSeconds(failCount);
      engine::Task<platform::HttpResponse> sent = NetworkHelper::Send(std::move(request));
      const platform::HttpResponse response = co_await sent;
      // Inside the try, so an exception while reading the reply also counts as a failed attempt. A
      // reply that merely lacks ids ends the loop.
      TakeReply(response.body);
      co_return;
    } catch (const engine::TaskCancelled&) {
      // Cancellation must leave the loop at once instead of being counted and retried.
      throw;
    } catch (...) {
      if (++failCount >= kMaxAttempts) throw;
    }
    // Milliseconds, not seconds: the retries follow each other almost at once.
    engine::Wait pause = engine::Milliseconds(failCount);
    // Waits outside the handlers because C++ forbids co_await inside a catch block.
    co_await pause;
  }
}

void UDIDManager::TakeReply(const std::string& body) {
  const std::optional<nlohmann::ordered_json> data =
      NetworkHelper::DataInResponse<nlohmann::ordered_json>(body);
  if (!data) return;
  UDIDManager& self = Instance();
  const std::string udid = TextMember(*data, "unique_device_id");
  const std::string auid = TextMember(*data, "auid");
  const auto gdpr = data->find("gdpr");
  self.gdpr = gdpr != data->end() && gdpr->is_boolean() && gdpr->get<bool>();
  platform::PreferenceStore* store = PlayerPrefs::Store();
  if (!store) return;
  // Both or neither: a partial reply leaves the earlier pair untouched, so ids of different
  // replies are not mixed.
  if (!udid.empty() && !auid.empty()) {
    store->SetString(Keys::AUID_KEY, auid);
    store->SetString(Keys::UDID_KEY, udid);
    store->SetString(Keys::AUID_CREATED_TIME_KEY, std::to_string(BaseUtilities::GetTimeStamp()));
    BaseUtilities::SaveKeyChainValue(Keys::UDID_KEYCHAIN_KEY, udid);
    self.udid = udid;
  }
  store->SetInt(Keys::GDPR_KEY, self.gdpr ? 1 : 0);
}

bool UDIDManager::GDPR() {
  const platform::PreferenceStore* store = PlayerPrefs::Store();
  return store && store->GetInt(Keys::GDPR_KEY) == 1;
}

int64_t UDIDManager::AUIDCreatedTs() {
  // Missing, zero or non-numeric text all end up as 0 here and count as unknown.
  const std::string stored = StoredText(Keys::AUID_CREATED_TIME_KEY);
  int64_t created = 0;
  if (!stored.empty()) created = std::strtoll(stored.c_str(), nullptr, 10);
  if (created != 0) return created;
  created = BaseUtilities::GetTimeStamp();
  if (platform::PreferenceStore* store = PlayerPrefs::Store())
    store->SetString(Keys::AUID_CREATED_TIME_KEY, std::to_string(created));
  return created;
}

// The keychain entry and the cache have to go too, or UDID() would bring the old id back.
void UDIDManager::CleanUDID() {
  if (platform::PreferenceStore* store = PlayerPrefs::Store()) {
    store->Delete(Keys::UDID_KEY);
    store->Delete(Keys::AUID_KEY);
  }
  BaseUtilities::RemoveKeyChainValue(Keys::UDID_KEYCHAIN_KEY);
  Instance().udid.clear();
}
