#pragma once
#include <cstdint>

struct FactoryModel;

// What the time away from the foreground produces: warehouses gain in proportion to the time, the
// workers' axe level and the player level; a factory turns two raw goods into one product per period.
struct OfflineProduction {
  static constexpr int kPeriodSeconds = 300;

  // A clock set back counts as no time away.
  static int32_t Elapsed(int64_t last, int64_t now);
  // Single precision in the order elapsed / 300 x axe x player, truncated; stops at the int32 maximum.
  static int32_t WarehouseAmount(int32_t elapsed, int axeLevel, int playerLevel);
  static void RunFactory(FactoryModel& factory, int32_t elapsed);
};
