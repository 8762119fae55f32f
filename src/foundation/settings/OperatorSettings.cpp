/*
 * Turns a JSON settings file into a checked OperatorSettings value and hands it to the running
 * game. Load looks up each name of the file in the table from Fields, and Read writes the value
 * through the member pointer found there; a name left out keeps the default set in the class. The
 * values are then tidied and passed to Validate, and refusals go through Fail, which throws
 * SettingsError. Install puts a result into the current engine context, where Current finds it,
 * while ApplyTo separately hands the languages to the device facts.
 */
#include "foundation/settings/OperatorSettings.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Context.h"
#include "foundation/JsonInt32.h"
#include "platform/CurlHttpTransport.h"
#include "platform/DeviceFacts.h"

namespace {

using Json = nlohmann::json;

// The alternative held by `member` also fixes the JSON type that Read accepts. A setting of a
// third type needs another alternative here and its own branch in Read.
struct Field {
  const char* key;
  std::variant<std::string OperatorSettings::*, int32_t OperatorSettings::*> member;
};

// The one list of settings: JSON name and member, in the order of the documentation.
const std::vector<Field>& Fields() {
  // Built on the first call and shared by later ones. Load takes begin() and end() from separate
  // calls, which is valid only because they return the same vector.
  static const std::vector<Field> fields = {
      {"backend_url", &OperatorSettings::backendUrl},
      {"backend_ca_file", &OperatorSettings::backendCaFile},
      {"app_id", &OperatorSettings::appId},
      {"app_version", &OperatorSettings::appVersion},
      {"product_name", &OperatorSettings::productName},
      {"privacy_url", &OperatorSettings::privacyUrl},
      {"terms_url", &OperatorSettings::termsUrl},
      {"feedback_email", &OperatorSettings::feedbackEmail},
      {"default_jmo", &OperatorSettings::defaultJmo},
      {"signature_secret", &OperatorSettings::signatureSecret},
      {"ad_sdk_key", &OperatorSettings::adSdkKey},
      {"ad_vendor", &OperatorSettings::adVendor},
      {"ad_unit_salt", &OperatorSettings::adUnitSalt},
      {"storage_key", &OperatorSettings::storageKey},
      {"languages", &OperatorSettings::languages},
  };
  return fields;
}

// An empty key marks a problem with the file as a whole: "settings.json: /: the file cannot be
// read", against "settings.json: /app_id: must not be empty" for one setting.
[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view key, std::string_view reason) {
  throw SettingsError(fmt::format("{}: /{}: {}", file.string(), key, reason));
}

void Read(OperatorSettings& settings, const Field& field, const Json& value,
          const std::filesystem::path& file) {
  std::visit(
      [&](auto member) {
        using Value = std::remove_reference_t<decltype(settings.*member)>;
        // Must be `if constexpr`: the lambda is compiled once for each member type, and the string
        // assignment would not compile for an int32_t member, nor the reverse.
        if constexpr (std::is_same_v<Value, std::string>) {
          if (!value.is_string())
            Fail(file, field.key, fmt::format("expected a text, found {}", value.type_name()));
          settings.*member = value.get<std::string>();
        } else {
          const std::optional<int32_t> number = JsonInt32(value);
          // The message dumps the value itself, because type_name() says just "number" for a
          // number that does not fit.
          if (!number)
            Fail(file, field.key, fmt::format("expected a 32-bit integer, found {}", value.dump()));
          settings.*member = *number;
        }
      },
      field.member);
}

bool HasControlOrSpace(std::string_view text) {
  // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 text
  // would count as control characters.
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
}

// Why a backend origin cannot be used, or empty when it can.
std::string BackendUrlProblem(std::string_view url) {
  if (HasControlOrSpace(url)) return "a URL holds no spaces or control characters";
  std::string_view rest;
  bool secure = false;
  if (url.starts_with("https://")) {
    rest = url.substr(8);
    secure = true;
  } else if (url.starts_with("http://")) {
    rest = url.substr(7);
  } else {
    return "expected an https:// URL";
  }
  // Has to precede the split: the authority ends at the first '/' alone, so in "host?x=1" the
  // query would become part of the host.
  if (rest.find_first_of("?#") != std::string_view::npos) return "a base URL has no query or fragment";
  // Without a '/', find gives npos and the whole rest is taken. For "host:8443/v1" the authority
  // is "host:8443" and the host below becomes "host".
  std::string_view authority = rest.substr(0, rest.find('/'));
  // With a user name let through, "localhost:1@far" would be cut at the colon and pass the
  // loopback test as "localhost". An '@' later in the path is not looked at.
  if (authority.find('@') != std::string_view::npos) return "a base URL carries no user name";
  std::string_view host = authority;
  // An IPv6 address holds colons of its own, so it is cut after the bracket: "[::1]:8080" gives
  // "[::1]". If ']' is missing, npos + 1 wraps to 0 and the empty host is refused below.
  if (host.starts_with('[')) {
    host = host.substr(0, host.find(']') + 1);
  } else if (const auto colon = host.rfind(':'); colon != std::string_view::npos) {
    host = host.substr(0, colon);
  }
  if (host.empty()) return "the URL names no host";
  if (!secure && !platform::IsLoopbackHost(host))
    return fmt::format("plain http is allowed only to this machine, not to {}", host);
  return {};
}

std::string WithoutSpaces(std::string_view text) {
  std::string out;
  for (const char c : text)
    if (c != ' ' && c != '\t') out += c;
  return out;
}

}  // namespace

std::vector<std::string> OperatorSettings::Keys() {
  std::vector<std::string> keys;
  for (const Field& field : Fields()) keys.emplace_back(field.key);
  return keys;
}

OperatorSettings OperatorSettings::Load(const std::filesystem::path& file) {
  OperatorSettings settings;
  std::error_code error;
  // The error_code overload returns false both for a missing file and for a failed query; `error`
  // tells them apart. A missing file returns the defaults at once, without the steps below.
  if (!std::filesystem::exists(file, error)) {
    if (error) Fail(file, "", error.message());
    return settings;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) Fail(file, "", "the file cannot be read");
  std::stringstream text;
  // An empty file leaves `text` empty, and parsing that throws, so it is reported as not JSON.
  text << in.rdbuf();
  Json json;
  try {
    json = Json::parse(text.str());
  } catch (const Json::parse_error& e) {
    // nlohmann's text says where: "syntax error while parsing object - ... at line 3, column 5".
    Fail(file, "", fmt::format("not JSON: {}", e.what()));
  }
  if (!json.is_object()) Fail(file, "", "expected an object of settings");
  // nlohmann keeps object members sorted by name, so of several bad settings the alphabetically
  // first is reported, whatever their order in the file.
  for (const auto& [key, value] : json.items()) {
    const auto field =
        std::find_if(Fields().begin(), Fields().end(), [&key](const Field& f) { return key == f.key; });
    // Tested before null is, so a misspelt name stops the load even with a null value instead of
    // quietly leaving a default in force.
    if (field == Fields().end()) Fail(file, key, "no such setting (see docs/settings.md)");
    if (!value.is_null()) Read(settings, *field, value, file);  // null: the default
  }
  while (settings.backendUrl.ends_with('/')) settings.backendUrl.pop_back();
  // Done once here so that ApplyTo can split at commas alone: "ja-JP, en-US" becomes
  // "ja-JP,en-US".
  settings.languages = WithoutSpaces(settings.languages);
  settings.Validate(file);
  return settings;
}

// Stops at the first problem, in the order below. It changes nothing and uses `file` just for the
// message.
void OperatorSettings::Validate(const std::filesystem::path& file) const {
  if (!backendUrl.empty()) {
    if (std::string problem = BackendUrlProblem(backendUrl); !problem.empty())
      Fail(file, "backend_url", problem);
  }
  // size() counts bytes, here and in the checks below, so a UTF-8 "é" counts as two.
  if (adUnitSalt.size() != 9)
    Fail(file, "ad_unit_salt", fmt::format("expected 9 characters, found {}", adUnitSalt.size()));
  if (adSdkKey.size() != 86)
    Fail(file, "ad_sdk_key", fmt::format("expected 86 characters, found {}", adSdkKey.size()));
  if (!storageKey.empty() && storageKey.size() != 32)
    Fail(file, "storage_key", fmt::format("expected 32 bytes or nothing, found {}", storageKey.size()));
  if (!feedbackEmail.empty() && feedbackEmail.find('@') == std::string::npos)
    Fail(file, "feedback_email", "expected a mail address");
  // The pairs hold pointers so that the strings are not copied into the list.
  for (const auto& [key, value] : {std::pair{"app_id", &appId}, std::pair{"app_version", &appVersion}}) {
    if (value->empty()) Fail(file, key, "must not be empty");
  }
}

void OperatorSettings::ApplyTo(platform::DeviceFacts& facts) const {
  // Leaves the locales already in `facts` as they are.
  if (languages.empty()) return;
  facts.locales.clear();
  std::string_view rest = languages;
  while (!rest.empty()) {
    // The last tag has no comma after it; find then gives npos and substr takes all that is left.
    // "ja-JP,,en" yields "ja-JP", an empty tag that is skipped, and "en".
    const std::string_view tag = rest.substr(0, rest.find(','));
    if (!tag.empty()) facts.locales.emplace_back(tag);
    // Steps over the tag and its comma. For a final "en" that would be 3 of 2 characters, and
    // removing more than the view holds is undefined, hence the min.
    rest.remove_prefix(std::min(rest.size(), tag.size() + 1));
  }
}

const OperatorSettings& OperatorSettings::Current() {
  return engine::Context::Current().Single<OperatorSettings>();
}

void OperatorSettings::Install(OperatorSettings settings) {
  // Assigns into the object that Current returns, so references already handed out see the new
  // values. Nothing is validated here.
  engine::Context::Current().Single<OperatorSettings>() = std::move(settings);
}
