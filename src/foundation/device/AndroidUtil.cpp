/*
 * Passes a static Java call to the device's bridge and drops its result; unlike AndroidHelper, it
 * throws BridgeError when there is no bridge.
 */
#include "foundation/device/AndroidUtil.h"

#include "engine/Context.h"
#include "platform/AndroidBridge.h"

void AndroidUtil::CallJavaStaticMethod(const std::string& className, const std::string& methodName,
                                       const nlohmann::json& arguments) {
  platform::AndroidBridge* bridge = engine::Context::Current().Device().android;
  if (!bridge) throw platform::BridgeError("this device has no Android bridge");
  bridge->CallStatic(className, methodName, arguments);
}
