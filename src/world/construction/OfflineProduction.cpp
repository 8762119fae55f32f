/*
 * Computes what a stretch of time away yields: Elapsed turns two clock readings into seconds,
 * which feed WarehouseAmount and RunFactory.
 */
#include "world/construction/OfflineProduction.h"

#include <algorithm>
#include <limits>

#include "economy/factory/FactoryModel.h"

int32_t OfflineProduction::Elapsed(int64_t last, int64_t now) {
  const int64_t elapsed = now - last;
  if (elapsed <= 0) return 0;
  return static_cast<int32_t>(std::min<int64_t>(elapsed, std::numeric_limits<int32_t>::max()));
}

int32_t OfflineProduction::WarehouseAmount(int32_t elapsed, int axeLevel, int playerLevel) {
  // For example, 450 seconds with axe level 2 and player level 3 gives 1.5 x 2 x 3 = 9.
  const float amount = static_cast<float>(elapsed) / static_cast<float>(kPeriodSeconds) *
                       static_cast<float>(axeLevel) * static_cast<float>(playerLevel);
  // 2^31 as a float; anything from there on saturates.
  if (!(amount < 2147483648.0f)) return amount > 0 ? std::numeric_limits<int32_t>::max() : 0;
  return std::max(0, static_cast<int32_t>(amount));
}

void OfflineProduction::RunFactory(FactoryModel& factory, int32_t elapsed) {
  const int32_t steps = std::max(0, elapsed) / kPeriodSeconds;
  // Each product needs a whole pair of goods: 900 seconds is 3 periods, but 5 goods make 2
  // products and leave 1.
  const int32_t made = std::min(steps, std::max(0, factory.resourceCount) / 2);
  factory.resourceCount -= 2 * made;
  factory.productCount += made;
}
