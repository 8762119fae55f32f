/*
 * Checks the totem's static rules for the prayer price, the stone chance and the stone level.
 */
#include <gtest/gtest.h>

#include "progression/totem/TotemTrigger.h"

namespace {

TEST(TotemPrice, ClimbsByAHundredEveryFivePrayers) {
  // Whole division by five sets the step: 52 / 5 is 10, giving 100 + 10 x 100 = 1100.
  const std::pair<int, int> cases[] = {{0, 100}, {4, 100}, {5, 200}, {9, 200}, {10, 300}, {52, 1100}};
  for (const auto& [prayers, price] : cases) EXPECT_EQ(TotemTrigger::PrayCost(prayers), price) << prayers;
}

TEST(TotemStone, ChanceGrowsWithEveryPrayerWithoutOneUpToCertainty) {
  EXPECT_FLOAT_EQ(TotemTrigger::StoneChance(2, 1), 0.06f);
  EXPECT_FLOAT_EQ(TotemTrigger::StoneChance(50, 1), 0.54f);
  // The chance rises by 0.01 a prayer, so 96 just reaches 1 and 300 shows the cap.
  EXPECT_FLOAT_EQ(TotemTrigger::StoneChance(96, 1), 1.0f);
  EXPECT_FLOAT_EQ(TotemTrigger::StoneChance(300, 1), 1.0f);
}

TEST(TotemStone, TheRollPicksTheLevelInThirds) {
  const std::pair<float, GoodsType> cases[] = {
      {0.f, GoodsType::WeaponLv1Stone},   {0.339f, GoodsType::WeaponLv1Stone},
      {0.34f, GoodsType::WeaponLv2Stone}, {0.679f, GoodsType::WeaponLv2Stone},
      {0.68f, GoodsType::WeaponLv3Stone}, {1.f, GoodsType::WeaponLv3Stone}};
  for (const auto& [roll, stone] : cases) EXPECT_EQ(TotemTrigger::StoneForRoll(roll), stone) << roll;
}

}  // namespace
