#pragma once
#include <string>

#include <nlohmann/json.hpp>

// The screen, memory, graphics and processor facts sent with performance reports and the
// app-configuration request.
class DeviceInfoUtils {
 public:
  static std::string GetCPUName();
  // A new map of the 17 facts, in their fixed order ("resolution" first, "processor_type" last).
  static nlohmann::ordered_json GetDeviceInfoDict();
};
