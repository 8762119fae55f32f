/*
 * Gathers facts about the app and device as strings and numbers, mostly by forwarding to the
 * operator settings, AndroidHelper, the device clock and the context options. Missing device
 * services give fallbacks such as \"unknown\", 0 or an empty string. It also builds mail links and
 * keeps two version records in the preference store: the version now installed and the one before
 * it. TrySaveLastVersionValue maintains that pair, and LastVersionBelowComparedVersion reads the
 * older one to tell what an update came from.
 */
#include "foundation/device/BaseUtilities.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/Context.h"
#include "engine/core/Log.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/device/AndroidHelper.h"
#include "foundation/device/Guid.h"
#include "foundation/network/PercentEncoding.h"
#include "foundation/settings/OperatorSettings.h"
#include "foundation/vibration/AndroidVibration.h"
#include "platform/DeviceClock.h"
#include "platform/DeviceFacts.h"
#include "platform/Links.h"
#include "platform/PreferenceStore.h"

namespace {

// These keys name values already stored on players' devices; changing one would make the existing
// records unreadable.
constexpr const char* kLastVersionKey = "QK.VW.BU.LVVK";
constexpr const char* kCurrentVersionKey = "QK.VW.BU.CVVK";
constexpr const char* kFirstLaunchTimeKey = "QK.VW.SPL_P.AFLT";

const platform::Platform& Device() {
  return engine::Context::Current().Device();
}

// Takes a pointer to a member so that one null check serves each string field of the facts.
std::string FactOr(std::string platform::DeviceFacts::*member) {
  const platform::DeviceFacts* facts = Device().facts;
  return facts ? facts->*member : std::string("unknown");
}

// "1.10.2" -> {1, 10, 2}; a part that is not a number counts as 0.
std::vector<int> VersionParts(std::string_view version) {
  std::vector<int> parts;
  while (true) {
    const auto dot = version.find('.');
    const std::string_view part = version.substr(0, dot);
    // Set to 0 beforehand because from_chars leaves the value untouched when it finds no digits.
    // An empty version therefore gives {0}.
    int value = 0;
    std::from_chars(part.data(), part.data() + part.size(), value);
    parts.push_back(value);
    if (dot == std::string_view::npos) return parts;
    version.remove_prefix(dot + 1);
  }
}

}  // namespace

std::string BaseUtilities::AppId() {
  return OperatorSettings::Current().appId;
}

std::string BaseUtilities::AppName() {
  return OperatorSettings::Current().productName;
}

std::string BaseUtilities::GetVersionName() {
  return OperatorSettings::Current().appVersion;
}

std::string BaseUtilities::GetModel() {
  return FactOr(&platform::DeviceFacts::model);
}

std::string BaseUtilities::GetOSN() {
  return FactOr(&platform::DeviceFacts::operatingSystem);
}

// Gives \"-1\" on a device without the bridge, since the level is turned into text unchecked.
std::string BaseUtilities::GetOSV() {
  return std::to_string(AndroidHelper::GetOSVersion());
}

std::string BaseUtilities::GetSystemPreferedLanguages() {
  return AndroidHelper::GetSystemLanguage();
}

std::string BaseUtilities::GetSystemCountry() {
  const std::string languages = GetSystemPreferedLanguages();
  // Only the most preferred language counts: \"en-US,ja-JP\" is cut to \"en-US\", which gives
  // \"US\". Without a comma, find returns npos and the whole text is used.
  const std::string_view first = std::string_view(languages).substr(0, languages.find(','));
  // Searching from the end skips a script part, so \"zh-Hant-TW\" gives \"TW\". A tag without a
  // dash, such as \"en\", gives an empty country.
  const auto dash = first.rfind('-');
  return dash == std::string_view::npos ? std::string() : std::string(first.substr(dash + 1));
}

std::string BaseUtilities::GetNetworkType() {
  return AndroidHelper::GetNetworkOperatorName();
}

// Writes the standard offset as hours: 330 minutes give \"5.5\" and 540 give \"9\". Without a
// clock the result is \"0\".
std::string BaseUtilities::GetTimeZone() {
  const platform::DeviceClock* clock = Device().clock;
  const int offset = clock ? clock->StandardZoneOffsetMinutes() : 0;
  // Division and remainder truncate toward zero, so -03:30 has the minute part -30, not 30.
  return fmt::format("{}{}", offset / 60, offset % 60 == 30 ? ".5" : "");
}

std::string BaseUtilities::GetResolution() {
  // The size comes from the options the context was started with, not from the device facts.
  const engine::ContextOptions& options = engine::Context::Current().Options();
  return fmt::format("{}x{}", options.screenWidth, options.screenHeight);
}

std::string BaseUtilities::UUID() {
  return Guid::NewGuid().ToString();
}

std::string BaseUtilities::GetXCode(uint32_t s, const std::string& u, int32_t l, int64_t t, int64_t st) {
  return AndroidHelper::prtStr(s, u, l, t, st);
}

int64_t BaseUtilities::GetTimeStamp() {
  const platform::DeviceClock* clock = Device().clock;
  return clock ? clock->UtcMillis() : 0;
}

int32_t BaseUtilities::GetTimeStampUnitSecond() {
  return static_cast<int32_t>(GetTimeStamp() / 1000);
}

// The light, medium and heavy calls pass the same arguments, so they differ only in the duration
// the caller chooses.
void BaseUtilities::VibrateLight(int64_t milliseconds) {
  AndroidVibration::Vibrate(milliseconds, -1, false);
}

void BaseUtilities::VibrateMedium(int64_t milliseconds) {
  AndroidVibration::Vibrate(milliseconds, -1, false);
}

void BaseUtilities::VibrateHeavy(int64_t milliseconds) {
  AndroidVibration::Vibrate(milliseconds, -1, false);
}

std::string BaseUtilities::MailAddress(const std::string& toEmail, const std::string& subject,
                                       const std::string& cc, const std::string& bcc,
                                       const std::string& body) {
  // Each part is encoded separately, so an \"&\" in the subject or body cannot be taken for the
  // start of the next field. Empty copies still appear, as in \"&cc=&bcc=\".
  return fmt::format("mailto:{}?subject={}&cc={}&bcc={}&body={}", PercentEncode(toEmail, "@"),
                     PercentEncode(subject), PercentEncode(cc, "@"), PercentEncode(bcc, "@"),
                     PercentEncode(body));
}

void BaseUtilities::SendEmail(const std::string& toEmail, const std::string& subject, const std::string& cc,
                              const std::string& bcc, const std::string& body) {
  platform::Links* links = Device().links;
  if (!links) {
    engine::LogWarning("no mail app on this device");
    return;
  }
  links->SendMail(MailAddress(toEmail, subject, cc, bcc, body));
}

std::string BaseUtilities::LastVersionValue() {
  const platform::PreferenceStore* store = PlayerPrefs::Store();
  return store ? store->GetString(kLastVersionKey) : std::string();
}

std::string BaseUtilities::CurrentRecordedVersionValue() {
  const platform::PreferenceStore* store = PlayerPrefs::Store();
  return store ? store->GetString(kCurrentVersionKey) : std::string();
}

// Moves the version pair forward when the app version changes. With \"1.2\" recorded and \"1.3\"
// running, last becomes \"1.2\" and current \"1.3\"; further launches of \"1.3\" change nothing,
// so last keeps naming the version updated from.
void BaseUtilities::TrySaveLastVersionValue() {
  platform::PreferenceStore* store = PlayerPrefs::Store();
  if (!store) return;
  const std::string current = GetVersionName();
  const std::string recorded = CurrentRecordedVersionValue();
  const std::string last = LastVersionValue();
  // Nothing recorded means a new install or one older than this record. The stored first launch
  // time tells them apart, so on a new install this must run before a positive time is saved, or
  // the install is recorded as \"1.0\".
  if (recorded.empty()) {
    // An install that played before versions were recorded counts as the first release.
    const bool playedBefore = store->GetFloat(kFirstLaunchTimeKey) > 0 && last.empty();
    store->SetString(kLastVersionKey, playedBefore ? "1.0" : current);
    store->SetString(kCurrentVersionKey, current);
  } else if (recorded == current) {
    // Fills in a missing last version with the current one, as a new install would have it.
    if (last.empty()) store->SetString(kLastVersionKey, current);
  } else {
    store->SetString(kLastVersionKey, recorded);
    store->SetString(kCurrentVersionKey, current);
  }
}

// Compares part by part as numbers, so \"1.9\" is below \"1.10\", which a text comparison would
// reverse. With no version stored, last counts as 0 and is below any version that has a positive
// part.
bool BaseUtilities::LastVersionBelowComparedVersion(const std::string& comparedVersion) {
  std::vector<int> last = VersionParts(LastVersionValue());
  std::vector<int> compared = VersionParts(comparedVersion);
  // The shorter version is padded with zeros, because a vector that is a prefix of another
  // compares as less: without this, \"1.2\" would be below \"1.2.0\".
  const std::size_t size = std::max(last.size(), compared.size());
  last.resize(size);
  compared.resize(size);
  return last < compared;
}
