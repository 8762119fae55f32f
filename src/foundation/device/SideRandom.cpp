#include "foundation/device/SideRandom.h"

#include "engine/Context.h"
#include "platform/DeviceClock.h"

namespace {

// Keeps the side stream apart from the game's, which starts from the seed itself.
constexpr uint64_t kStreamKey = 0x9e3779b97f4a7c15ull;

// The device clock joins the seed: ids made in two launches with one seed must still differ.
uint64_t SideSeed() {
  const engine::Context& context = engine::Context::Current();
  const platform::DeviceClock* clock = context.Device().clock;
  const uint64_t now = clock ? static_cast<uint64_t>(clock->UtcMillis()) : 0;
  return context.Options().seed ^ kStreamKey ^ (now * 0xbf58476d1ce4e5b9ull);
}

}  // namespace

SideRandom::SideRandom() : engine::Random(SideSeed()) {}

engine::Random& SideRandom::Instance() {
  return engine::Context::Current().Single<SideRandom>();
}
