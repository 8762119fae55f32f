#include "foundation/device/DeviceInfoUtils.h"

#include "engine/Context.h"
#include "engine/render/Renderer.h"
#include "foundation/device/AndroidHelper.h"
#include "platform/DeviceFacts.h"

namespace {

// What every OpenGL ES 3.0 device offers, which is all the renderer asks of one.
constexpr int kGraphicsDeviceTypeOpenGles3 = 11;
constexpr int kShaderLevelEs3 = 35;
constexpr int kMaxTextureSizeEs3 = 2048;
constexpr int kRefreshRate = 60;

}  // namespace

std::string DeviceInfoUtils::GetCPUName() {
  return AndroidHelper::GetCPUInfo();
}

nlohmann::ordered_json DeviceInfoUtils::GetDeviceInfoDict() {
  engine::Context& context = engine::Context::Current();
  const engine::ContextOptions& options = context.Options();
  const platform::DeviceFacts fallback;
  const platform::DeviceFacts& facts = context.Device().facts ? *context.Device().facts : fallback;
  // The driver is known only once something was drawn; asking would make a renderer.
  engine::DriverFacts driver;
  if (context.HasRenderer()) driver = context.GetRenderer().GlFacts();

  nlohmann::ordered_json info;
  info["resolution"] = {
      {"width", options.screenWidth}, {"height", options.screenHeight}, {"refreshRate", kRefreshRate}};
  info["dpi"] = options.dpi;
  info["device_model"] = facts.model;
  info["system_memory_size"] = facts.memoryMb;
  info["graphics_device_name"] = driver.renderer;
  info["graphics_device_type"] = kGraphicsDeviceTypeOpenGles3;
  info["graphics_device_version"] = driver.version;
  // Shared with main memory on the devices the game targets; not known apart from it.
  info["graphics_memory_size"] = 0;
  info["graphics_multi_threaded"] = false;
  info["graphics_shaderLevel"] = kShaderLevelEs3;
  info["max_texture_size"] = kMaxTextureSizeEs3;
  info["supports_3d_textures"] = true;
  info["supports_computeShaders"] = false;
  info["supports_instancing"] = true;
  info["processor_count"] = facts.cpu.cores;
  info["processor_frequency"] = facts.cpu.frequencyMhz;
  info["processor_type"] = GetCPUName();
  return info;
}
