#pragma once
#include <string>

#include <nlohmann/json.hpp>

// The toolbox's bridge call: makes an object of an Android class with its constructor
// without arguments, calls a static method of the class with the arguments and lets the
// object go. A missing class or method is thrown to the caller (platform::BridgeError).
class AndroidUtil {
 public:
  static void CallJavaStaticMethod(const std::string& className, const std::string& methodName,
                                   const nlohmann::json& arguments = nlohmann::json::array());
};
