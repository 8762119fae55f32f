#pragma once
#include <cstdint>
#include <string>

// Calls into the platform through the Android bridge and keeps the answers for the process.
// A failing call goes to the exception sink and gives the fallback; nothing throws. A device
// without the bridge is no Android: languages from its facts, API level -1, no processor text.
class AndroidHelper {
 public:
  // The preferred languages in the user's order, tags joined by "," ("en-US,ja-JP"). Kept
  // once not empty.
  static std::string GetSystemLanguage();
  // The telephony operator's name; empty without an activity. Kept once not empty.
  static std::string GetNetworkOperatorName();
  // The API level; -1 once the query failed. Kept once not 0.
  static int32_t GetOSVersion();
  // A processor description: "Null" for an empty answer, "Exception" for a failed call.
  static std::string GetCPUInfo();
  // The activity's push payload; empty without an activity.
  static std::string GetPushData();
  // The request signature entry: the five values unchanged, in this order.
  static std::string prtStr(uint32_t s, const std::string& u, int32_t l, int64_t t, int64_t st);
};
