/*
 * Answers questions about the device by calling the Android bridge and caches the results in an
 * object owned by the running context, so a new context asks again. Each cached query first looks
 * for a kept answer, then calls the bridge inside a try block and passes exceptions to
 * ExceptionHelper. The queries differ in which results count as an answer: some failures are kept,
 * others are asked again on the next call. The push payload is not cached.
 */
#include "foundation/device/AndroidHelper.h"

#include <optional>

#include "engine/Context.h"
#include "foundation/ExceptionHelper.h"
#include "foundation/network/RequestSignature.h"
#include "platform/AndroidBridge.h"
#include "platform/DeviceFacts.h"

namespace {

// The cached answers of one run.
struct Answers {
  std::string langStr;
  std::string ac;
  // Optional because an empty string could not tell a query not yet made from one already
  // answered; the other fields use empty or 0 for that.
  std::optional<std::string> cpuinfo;
  int32_t osVersion = 0;
};

Answers& Cache() {
  return engine::Context::Current().Single<Answers>();
}

platform::AndroidBridge* Bridge() {
  return engine::Context::Current().Device().android;
}

// The helper class's answer; null on a device without the bridge, which has nothing to say.
nlohmann::json CallHelper(const char* method) {
  platform::AndroidBridge* bridge = Bridge();
  if (!bridge) return nullptr;
  return bridge->CallStatic(platform::AndroidBridge::kDeviceHelperClass, method, nlohmann::json::array());
}

}  // namespace

std::string AndroidHelper::GetSystemLanguage() {
  Answers& cache = Cache();
  if (!cache.langStr.empty()) return cache.langStr;
  const platform::DeviceFacts* facts = engine::Context::Current().Device().facts;
  // Without the bridge the device's own facts still name its languages.
  if (!Bridge()) return cache.langStr = facts ? facts->LocaleList() : std::string();
  // A failure or an answer that is not a string leaves the cache empty, so the next call asks
  // again.
  try {
    const nlohmann::json answer = CallHelper("GetSystemPreferLanguage");
    if (answer.is_string()) cache.langStr = answer.get<std::string>();
  } catch (...) {
    ExceptionHelper::Handle(std::current_exception());
  }
  return cache.langStr;
}

std::string AndroidHelper::GetNetworkOperatorName() {
  Answers& cache = Cache();
  if (!cache.ac.empty()) return cache.ac;
  try {
    platform::AndroidBridge* bridge = Bridge();
    // Returning before the cache is written lets a later call, once an activity exists, still
    // obtain the name.
    if (!bridge || !bridge->HasActivity()) return {};
    cache.ac = bridge->NetworkOperatorName();
  } catch (...) {
    ExceptionHelper::Handle(std::current_exception());
    return {};
  }
  return cache.ac;
}

int32_t AndroidHelper::GetOSVersion() {
  Answers& cache = Cache();
  if (cache.osVersion != 0) return cache.osVersion;
  try {
    const nlohmann::json answer = CallHelper("GetAndroidVersion");
    // A null answer, which is also what a missing bridge gives, becomes -1 and is kept. An answer
    // of another type that is not an integer becomes 0, which counts as not yet known and is asked
    // again.
    cache.osVersion = answer.is_null() ? -1 : answer.is_number_integer() ? answer.get<int32_t>() : 0;
  } catch (...) {
    cache.osVersion = -1;
    ExceptionHelper::Handle(std::current_exception());
  }
  return cache.osVersion;
}

std::string AndroidHelper::GetCPUInfo() {
  Answers& cache = Cache();
  if (cache.cpuinfo) return *cache.cpuinfo;
  try {
    const nlohmann::json answer = CallHelper("GetCPUInfo");
    const std::string text = answer.is_string() ? answer.get<std::string>() : std::string();
    // Both this \"Null\" text and the \"Exception\" text below are kept, so the processor query
    // runs at most once per context.
    cache.cpuinfo = text.empty() ? "Null" : text;
  } catch (...) {
    cache.cpuinfo = "Exception";
    ExceptionHelper::Handle(std::current_exception());
  }
  return *cache.cpuinfo;
}

std::string AndroidHelper::GetPushData() {
  try {
    platform::AndroidBridge* bridge = Bridge();
    if (!bridge || !bridge->HasActivity()) return {};
    return bridge->ParsePush();
  } catch (...) {
    ExceptionHelper::Handle(std::current_exception());
    return {};
  }
}

// Hands the values to the current signature function without caching or a try block, so an
// exception from it reaches the caller.
std::string AndroidHelper::prtStr(uint32_t s, const std::string& u, int32_t l, int64_t t, int64_t st) {
  return RequestSignature::Current()(s, u, l, t, st);
}
