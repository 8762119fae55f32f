/*
 * Checks the arithmetic for time spent away: elapsed time is worked out first, then turned into
 * warehouse goods and factory products. The functions keep no state; the factory one changes the
 * model passed to it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "economy/factory/FactoryModel.h"
#include "world/construction/OfflineProduction.h"

namespace {

TEST(OfflineProduction, WarehousesGainByTimeAxeAndPlayerLevel) {
  struct Case {
    int32_t elapsed;
    int axe, player, gain;
  };
  // An axe level of 0 or no elapsed time gives nothing, and a huge product stops at the largest
  // int32 instead of wrapping.
  for (const Case& c :
       {Case{299, 2, 5, 9}, Case{3000, 1, 3, 30}, Case{3000, 0, 9, 0}, Case{0, 3, 3, 0},
        Case{std::numeric_limits<int32_t>::max(), 1000, 35, std::numeric_limits<int32_t>::max()}}) {
    SCOPED_TRACE(c.elapsed);
    EXPECT_EQ(OfflineProduction::WarehouseAmount(c.elapsed, c.axe, c.player), c.gain);
  }
}

TEST(OfflineProduction, AClockSetBackCountsAsNoTime) {
  EXPECT_EQ(OfflineProduction::Elapsed(1000, 400), 0);
  EXPECT_EQ(OfflineProduction::Elapsed(400, 1000), 600);
  EXPECT_EQ(OfflineProduction::Elapsed(0, int64_t{1} << 40), std::numeric_limits<int32_t>::max());
}

TEST(OfflineProduction, FactoriesTurnTwoRawGoodsIntoOneProductPerPeriod) {
  FactoryModel small{FactoryModel::FactoryType::WoodFactory, 7, 0};
  FactoryModel large{FactoryModel::FactoryType::StoneFactory, 40, 5};
  OfflineProduction::RunFactory(small, 3000);
  OfflineProduction::RunFactory(large, 3000);
  // Seven raw goods make three products and leave one over.
  EXPECT_EQ(small, (FactoryModel{FactoryModel::FactoryType::WoodFactory, 1, 3}));
  // Here time is the limit: 3000 / 300 = 10 periods, so 20 raw goods become 10 products. The 299
  // below completes no period.
  EXPECT_EQ(large, (FactoryModel{FactoryModel::FactoryType::StoneFactory, 20, 15}));
  OfflineProduction::RunFactory(large, 299);
  EXPECT_EQ(large.productCount, 15);
}

}  // namespace
