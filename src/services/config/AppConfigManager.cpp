/*
 * Holds the backend's configuration as one JSON object, keeps a copy in the preferences and
 * answers typed questions about it. The constructor restores the copy; a fetch sends the device
 * facts as query parameters and hands the data of a good reply to Apply, which replaces both. The
 * number, text and boolean readers turn a value into text first, so SHMS reads true and "true"
 * alike.
 */
#include "services/config/AppConfigManager.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include "engine/Context.h"
#include "foundation/ExceptionHelper.h"
#include "foundation/JsonInt32.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/device/DeviceInfoUtils.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/network/NetworkHelper.h"
#include "foundation/settings/OperatorSettings.h"
#include "platform/PreferenceStore.h"
#include "services/config/ValueText.h"

namespace {

void ReportBadValue(std::string_view key, std::string_view text, std::string_view wanted) {
  ExceptionHelper::Handle(std::make_exception_ptr(
      std::invalid_argument(fmt::format("app config \"{}\": \"{}\" is not {}", key, text, wanted))));
}

// A device fact as a query value; a screen mode reads "540 x 1170 @ 60Hz".
std::string FactText(const nlohmann::ordered_json& fact) {
  if (fact.is_object() && fact.contains("width") && fact.contains("height") && fact.contains("refreshRate"))
    return fmt::format("{} x {} @ {}Hz", ValueText(fact["width"]).value_or(""),
                       ValueText(fact["height"]).value_or(""), ValueText(fact["refreshRate"]).value_or(""));
  return ValueText(fact).value_or("");
}

// Case and outer blanks are dropped because a JSON true arrives here as "True"; " TRUE " passes
// too, but "1" and "yes" give nothing.
std::optional<bool> ParseBool(std::string text) {
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
  text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

std::string CurrentLanguageCode() {
  const LocalizationManager::Lang lang = LocalizationManager::Instance()->CurrentLang();
  return std::string(EnumDescription(lang).value_or("en"));
}

}  // namespace

AppConfigManager::AppConfigManager() {
  const platform::PreferenceStore* store = PlayerPrefs::Store();
  if (!store) return;
  nlohmann::ordered_json stored =
      nlohmann::ordered_json::parse(store->GetString(Keys::APP_CONFIG_KEY), nullptr, false);
  if (stored.is_object()) configs = std::move(stored);
}

void AppConfigManager::DidFinishLaunch() {
  Fetch();
}

void AppConfigManager::Fetch() {
  FetchAsync(kLaterLaunchTimeoutSeconds);
}

engine::Task<void> AppConfigManager::DidFinishLaunchAsync(int timeoutSeconds) {
  engine::Task<void> fetch = FetchAsync(timeoutSeconds);
  co_await fetch;
}

engine::Task<void> AppConfigManager::FetchAsync(int timeoutSeconds) {
  // Only an exception uses up an attempt. A reply that is read without one ends the loop through
  // co_return whatever its status, so a 500 returned by Send is not asked for again and leaves the
  // configuration as it was.
  for (int failures = 0; failures < kAttempts;) {
    std::exception_ptr failure;
    try {
      ParamMap params;
      // Kept in a local because items() only refers to the object; a temporary could be gone
      // before the loop read it.
      const nlohmann::ordered_json facts = DeviceInfoUtils::GetDeviceInfoDict();
      for (const auto& [name, fact] : facts.items()) params[name] = FactText(fact);
      platform::HttpRequest request = NetworkHelper::GetRequest(URLHelper::APP_CONFIG, params);
      request.timeoutSeconds = timeoutSeconds;
      engine::Task<platform::HttpResponse> sent = NetworkHelper::Send(std::move(request));
      const platform::HttpResponse response = co_await sent;
      if (response.status == 200)
        if (auto data = NetworkHelper::DataInResponse<nlohmann::ordered_json>(response.body)) Apply(*data);
      co_return;
    } catch (const engine::TaskCancelled&) {
      // Must stand before the catch-all, otherwise a cancelled task would count as a failure and
      // be tried again.
      throw;
    } catch (...) {
      failure = std::current_exception();
    }
    ++failures;
    ExceptionHelper::Handle(failure);
  }
}

// An empty object is ignored, so it cannot wipe a working configuration. Replacing configs
// invalidates what TryGetValue returned earlier, so such a pointer must not be kept across a
// fetch.
void AppConfigManager::Apply(const nlohmann::ordered_json& data) {
  if (!data.is_object() || data.empty()) return;
  configs = data;
  // The replace handler swaps bytes that are not UTF-8 for a substitute character; by default
  // dump() would throw on them.
  if (platform::PreferenceStore* store = PlayerPrefs::Store())
    store->SetString(Keys::APP_CONFIG_KEY,
                     data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

const nlohmann::ordered_json* AppConfigManager::TryGetValue(std::string_view key) const {
  const auto it = configs.find(std::string(key));
  return it == configs.end() ? nullptr : &*it;
}

// An absent key gives nothing, silently. A null value becomes the empty text, which is not a
// number, so it is reported just as "abc" is.
std::optional<double> AppConfigManager::TryGetNumValue(std::string_view key) const {
  const nlohmann::ordered_json* value = TryGetValue(key);
  if (!value) return std::nullopt;
  const std::string text = ValueText(*value).value_or("");
  std::optional<double> number = ParseDecimal(text);
  if (!number) ReportBadValue(key, text, "a number");
  return number;
}

std::optional<std::string> AppConfigManager::TryGetStringValue(std::string_view key) const {
  const nlohmann::ordered_json* value = TryGetValue(key);
  return value ? ValueText(*value) : std::nullopt;
}

bool AppConfigManager::ContainKey(std::string_view key) const {
  return TryGetValue(key) != nullptr;
}

int32_t AppConfigManager::Jmo() const {
  const int32_t fallback = OperatorSettings::Current().defaultJmo;
  const nlohmann::ordered_json* jmo = TryGetValue("jmo");
  return jmo ? JsonInt32(*jmo).value_or(fallback) : fallback;
}

// JSON true passes as "True"; 0 becomes "0", is reported and counts as true. A null value falls
// back like an absent one, with no report.
bool AppConfigManager::SHMS() const {
  const std::string text = TryGetStringValue("shms").value_or("true");
  const std::optional<bool> shms = ParseBool(text);
  if (!shms) ReportBadValue("shms", text, "a boolean");
  return shms.value_or(true);
}

std::optional<std::string> AppConfigManager::GetI18nText(std::string_view key) const {
  try {
    const std::optional<std::string> text = TryGetStringValue("i18n_text");
    if (!text || text->empty()) return std::nullopt;
    // The value may be a string holding JSON or an object, since ValueText turns an object into
    // JSON text. A table of another shape throws here and ends as nothing below.
    const auto tables =
        nlohmann::ordered_json::parse(*text).get<std::map<std::string, std::map<std::string, std::string>>>();
    if (tables.empty()) return std::nullopt;
    std::string language = CurrentLanguageCode();
    // English stands in for a whole missing language, not for a single missing key: with "fr"
    // present but lacking the key, the result is nothing.
    if (!tables.count(language)) language = "en";
    const auto table = tables.find(language);
    if (table == tables.end()) return std::nullopt;
    const auto found = table->second.find(std::string(key));
    if (found == table->second.end() || found->second.empty()) return std::nullopt;
    return found->second;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}
