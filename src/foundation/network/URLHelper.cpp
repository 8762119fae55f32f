/*
 * Builds the address and query of backend requests from the operator settings, device data and the
 * corrected server time. CommonParams gathers a fresh map and adds the signature last,
 * AssembleGetURLStr lays the caller's parameters over it, and ParmsDictToString encodes the
 * result. Values stay raw until that last step; a value encoded beforehand would be encoded twice.
 */
#include "foundation/network/URLHelper.h"

#include <climits>

#include "foundation/device/BaseUtilities.h"
#include "foundation/device/SideRandom.h"
#include "foundation/network/PercentEncoding.h"
#include "foundation/network/RequestSignature.h"
#include "foundation/network/TimeCorrectionManager.h"
#include "foundation/settings/OperatorSettings.h"
#include "services/analytics/Tracker.h"
#include "services/config/AppConfigManager.h"
#include "services/identity/UDIDManager.h"

namespace {

void AddWhenNotEmpty(ParamMap& params, const char* key, std::string value) {
  if (!value.empty()) params[key] = std::move(value);
}

}  // namespace

std::string URLHelper::Host() {
  return OperatorSettings::Current().backendUrl;
}

std::string URLHelper::PrivacyPolicyUrl() {
  return OperatorSettings::Current().privacyUrl;
}

std::string URLHelper::TermsOfServiceUrl() {
  return OperatorSettings::Current().termsUrl;
}

std::string URLHelper::FeedbackEmail() {
  return OperatorSettings::Current().feedbackEmail;
}

ParamMap URLHelper::CommonParams() {
  ParamMap params;
  params["appid"] = BaseUtilities::AppId();
  params["appname"] = BaseUtilities::CommonParamAppName();
  params["v"] = BaseUtilities::GetVersionName();
  params["langes"] = BaseUtilities::GetSystemPreferedLanguages();
  params["phonetype"] = BaseUtilities::GetPhoneType();
  params["model"] = BaseUtilities::GetModel();
  params["device_type"] = BaseUtilities::GetDeviceType();
  params["osn"] = BaseUtilities::GetOSN();
  params["osv"] = BaseUtilities::GetOSV();
  params["channel"] = BaseUtilities::Channel();
  params["build"] = BaseUtilities::GetBuildVersion();
  params["idfa"] = BaseUtilities::GetIDFA();
  params["ac"] = BaseUtilities::GetNetworkType();
  params["timezone"] = BaseUtilities::GetTimeZone();
  params["resolution"] = BaseUtilities::GetResolution();
  params["lts"] = std::to_string(BaseUtilities::GetTimeStamp());
  params["install_id"] = BaseUtilities::GetInstallId();
  params["afuid"] = Tracker::AppsFlyerId();
  // Read once, so that "ts" and the time inside the signature are the same number. Two reads could
  // differ by a millisecond, and the signature would no longer fit the query.
  const int64_t serverTime = TimeCorrectionManager::Instance().CurrentServerTimestamp();
  params["ts"] = std::to_string(serverTime);
  AddWhenNotEmpty(params, "carrier", BaseUtilities::GetCarrier());
  AddWhenNotEmpty(params, "carrier_code", BaseUtilities::GetCarrierCode());
  AddWhenNotEmpty(params, "auid", UDIDManager::AUID());
  const std::string udid = UDIDManager::UDID();
  AddWhenNotEmpty(params, "unique_device_id", udid);

  // A new salt is drawn on each call. The lower bound of 0 means the cast to unsigned does not
  // change the value.
  const auto s = static_cast<uint32_t>(SideRandom::Instance().RangeInt(0, INT_MAX));
  // While there is no UDID the signature covers the idfa instead; "unique_device_id" was then left
  // out above, and "idfa" is already in the map.
  const std::string u = udid.empty() ? BaseUtilities::GetIDFA() : udid;
  AddWhenNotEmpty(params, "jms",
                  BaseUtilities::GetXCode(s, u, RequestSignature::LengthOf(u), serverTime,
                                          AppConfigManager::Instance().Jmo()));
  return params;
}

std::string URLHelper::AssembleGetURLStr(std::string_view path, const ParamMap& parms) {
  ParamMap params = CommonParams();
  // The signature was computed before this merge, so a "ts" or "unique_device_id" passed in
  // changes the query but not what "jms" was made from.
  for (const auto& [key, value] : parms) params[key] = value;
  return Host() + std::string(path) + "?" + ParmsDictToString(params);
}

std::string URLHelper::ParmsDictToString(const ParamMap& parms) {
  std::string query;
  for (const auto& [key, value] : parms) {
    if (!query.empty()) query += '&';
    // Encoding turns "&" and "=" inside a key or value into "%26" and "%3D", so bare ones are
    // separators: key "q" with value "a&b" gives "q=a%26b".
    query += PercentEncode(key) + "=" + PercentEncode(value);
  }
  return query;
}
