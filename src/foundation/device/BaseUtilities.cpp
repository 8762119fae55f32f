#include "foundation/device/BaseUtilities.h"

#include "engine/Context.h"
#include "platform/DeviceFacts.h"

std::string BaseUtilities::GetSystemPreferedLanguages() {
  if (!engine::Context::HasCurrent()) return {};
  const platform::DeviceFacts* facts = engine::Context::Current().Device().facts;
  if (!facts) return {};
  std::string joined;
  for (const std::string& tag : facts->locales) joined += (joined.empty() ? "" : ",") + tag;
  return joined;
}
