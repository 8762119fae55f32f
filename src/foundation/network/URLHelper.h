#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Query parameters in insertion order; setting a key again replaces its value in place.
using ParamMap = nlohmann::ordered_map<std::string, std::string>;

// The backend's address, its paths and the query every request carries.
class URLHelper {
 public:
  static constexpr const char* TIME_SYNC = "/common/time/sync";
  static constexpr const char* UDID = "/common/unique_device_id";
  static constexpr const char* APP_CONFIG = "/app_config";
  static constexpr const char* ADS_CONFIG = "/app_config/advertise";
  static constexpr const char* APP_LOG = "/service/log/event";
  static constexpr const char* PUSH_TOKEN = "/common/push/token";
  static constexpr const char* COMMON_PROMPT = "/common/prompt";

  // The base URL without a trailing slash; empty for the built-in backend, which takes the
  // path and query alone.
  static std::string Host();
  static std::string PrivacyPolicyUrl();
  static std::string TermsOfServiceUrl();
  static std::string FeedbackEmail();

  // A new map of the common parameters, in their fixed order: appid, appname, v, langes,
  // phonetype, model, device_type, osn, osv, channel, build, idfa, ac, timezone, resolution,
  // lts, install_id, afuid, ts, then carrier, carrier_code, auid, unique_device_id and jms,
  // each only when not empty. Values are raw text.
  static ParamMap CommonParams();
  // Host + path + "?" + the common parameters with `parms` merged over them: a key already
  // there takes the given value in place, a new key follows at the end.
  static std::string AssembleGetURLStr(std::string_view path, const ParamMap& parms = {});
  // key=value joined by "&", each key and value percent-encoded.
  static std::string ParmsDictToString(const ParamMap& parms);
};
