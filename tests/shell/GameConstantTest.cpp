/*
 * Pins the results of pure game rules: careers per weapon, tool damage, short number display and
 * the size of a held coin transfer.
 */
#include <gtest/gtest.h>

#include "shell/GameConstant.h"

namespace {

using C = GameConstant;

TEST(GameConstant, CareersAndToolDamage) {
  EXPECT_EQ(C::JudgeCareerWith(C::WeaponType::Unarmed), C::CareerType::None);
  EXPECT_EQ(C::JudgeCareerWith(C::WeaponType::Hammer), C::CareerType::Warrior);
  EXPECT_EQ(C::JudgeCareerWith(C::WeaponType::Gun), C::CareerType::Hunter);
  EXPECT_EQ(C::JudgeCareerWith(C::WeaponType::Ax), C::CareerType::Worker);
  EXPECT_FLOAT_EQ(C::ToolBaseDamage(0), 2);
  // Levels 0 and 4 share the same base damage, 2.
  EXPECT_FLOAT_EQ(C::ToolBaseDamage(4), 2);
  EXPECT_FLOAT_EQ(C::GetResourceToolDamage(1, 1), 3);
  EXPECT_FLOAT_EQ(C::GetResourceToolDamage(2, 11), 6);
}

TEST(GameConstant, DisplayCount) {
  // Numbers below 10,000 are shown in full, larger ones with three digits. Exact halves go to the
  // even digit: 12.35 gives 12.4 and 12.25 gives 12.2. Note the edge: 999,999 stays 999K, while
  // 999,999,999 becomes 1000M.
  const std::pair<int64_t, const char*> cases[] = {
      {9'999, "9999"},     {10'000, "10K"},        {12'345, "12.3K"},     {12'350, "12.4K"},
      {12'250, "12.2K"},   {99'999, "100K"},       {123'456, "123K"},     {999'999, "999K"},
      {1'500'000, "1.5M"}, {999'999'999, "1000M"}, {2'000'000'000, "2B"}, {-5, "-5"},
  };
  for (auto [count, text] : cases) EXPECT_EQ(C::DisplayCount(count), text) << count;
}

TEST(GameConstant, HeldTransferGrowsWithTime) {
  EXPECT_EQ(C::OnceConsumeCoin(50, 50, 0), 2);
  EXPECT_EQ(C::OnceConsumeCoin(50, 50, 700), 20);
  // The result is not capped by the amounts passed in: 50 and 50 still give 1000.
  EXPECT_EQ(C::OnceConsumeCoin(50, 50, 1600), 1000);
  EXPECT_EQ(C::OnceConsumeCoin(30000, 60000, 1600), 3000);
  EXPECT_EQ(C::OnceConsumeCoin(100, 100000, 1300), 500);
}

}  // namespace
