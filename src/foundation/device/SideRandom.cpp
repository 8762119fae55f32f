#include "foundation/device/SideRandom.h"

#include "engine/Context.h"

namespace {
// Keeps the side stream apart from the game's, which starts from the seed itself.
constexpr uint64_t kStreamKey = 0x9e3779b97f4a7c15ull;
}  // namespace

SideRandom::SideRandom() : engine::Random(engine::Context::Current().Options().seed ^ kStreamKey) {}

engine::Random& SideRandom::Instance() {
  return engine::Context::Current().Single<SideRandom>();
}
