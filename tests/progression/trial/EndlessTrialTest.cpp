/*
 * Checks the endless trial's rules for the starting wave, the spawn queue and the reward, then the
 * island's authored waves. Small waves built by hand go through BuildQueue, which turns their
 * streams into one list ordered by time. The last test runs that same function over the real data,
 * so the authored waves are judged by what would actually spawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/EndlessTrailMetaModel.h"
#include "engine/Context.h"
#include "progression/trial/EndlessTrial.h"
#include "progression/trial/EndlessTrialManager.h"
#include "shell/data/CreatureSOCenter.h"
#include "shell/data/SOCenter.h"
#include "world/island/IslandEnemyLocations.h"

namespace {

using Wave = EndlessTrailMetaModel::Wave;
using GenPoint = EndlessTrailMetaModel::GenPoint;

SingleEnemyConfig Enemy(const std::string& id, float rate) {
  return {id, 1, rate};
}

Wave WithCoins(int coins) {
  Wave wave;
  wave.ChallengeCoinCount = coins;
  return wave;
}

TEST(EndlessTrial, ARunStartsAtEveryFifthWaveTenOrMoreBelowTheBest) {
  // The best is rounded down to a multiple of five and 9 is taken off, with 1 as the lowest start:
  // 23 becomes 20 and starts at 11, while 14 becomes 10 and starts at 1.
  const std::vector<std::pair<int, int>> cases = {{0, 1},   {10, 1},  {14, 1},  {15, 6},  {19, 6},
                                                  {20, 11}, {23, 11}, {25, 16}, {29, 16}, {40, 31}};
  for (const auto& [best, start] : cases) EXPECT_EQ(EndlessTrialManager::StartWaveFor(best), start) << best;
}

TEST(EndlessTrial, AStreamCyclesThroughItsRotationAtItsOwnPace) {
  Wave wave;
  // Spawn point 3, first spawn at 2, then every 1.5, four in all. The rates make the rotation A,
  // A, B, so the fourth spawn wraps round to A.
  wave.GenPoints.push_back({3, 2, {Enemy("A", 2), Enemy("B", 1)}, 1.5f, 4});
  const auto queue = EndlessTrial::BuildQueue(wave);
  ASSERT_EQ(queue.size(), 4u);
  const std::vector<std::string> ids = {"A", "A", "B", "A"};
  const std::vector<float> times = {2, 3.5f, 5, 6.5f};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(queue[i].enemyConfig.CreatureID, ids[i]);
    EXPECT_FLOAT_EQ(queue[i].time, times[i]);
    EXPECT_EQ(queue[i].genPoint, 3);
  }
}

TEST(EndlessTrial, StreamsInterleaveByTimeAndEqualTimesKeepTheirStreamOrder) {
  Wave wave;
  wave.GenPoints.push_back({0, 1, {Enemy("A", 1)}, 2, 3});  // 1, 3, 5
  // Both streams spawn at 3, and A goes first there because its stream was added first.
  wave.GenPoints.push_back({1, 0, {Enemy("B", 1)}, 3, 3});  // 0, 3, 6
  std::string order;
  for (const auto& spawn : EndlessTrial::BuildQueue(wave)) order += spawn.enemyConfig.CreatureID;
  EXPECT_EQ(order, "BAABAB");
}

TEST(EndlessTrial, RatesRoundHalvesToEvenAndAStreamWithoutRepeatsSpawnsNothing) {
  Wave wave;
  // 0.5 rounds to 0, 2.5 to 2 and 2.6 to 3, so the five spawns are two of the second enemy and
  // three of the third.
  wave.GenPoints.push_back(
      {0, 0, {Enemy("Half", 0.5f), Enemy("TwoAndHalf", 2.5f), Enemy("Most", 2.6f)}, 1, 5});
  // 0.4 rounds to 0 and leaves an empty rotation, which must yield nothing even though three
  // spawns are asked for.
  wave.GenPoints.push_back({1, 0, {Enemy("None", 0.4f)}, 1, 3});
  wave.GenPoints.push_back({2, 0, {Enemy("Idle", 1)}, 1, 0});
  std::string order;
  for (const auto& spawn : EndlessTrial::BuildQueue(wave)) order += spawn.enemyConfig.CreatureID[0];
  EXPECT_EQ(order, "TTMMM");
}

TEST(EndlessTrial, TheRewardSumsTheWavesPassedBeyondTheBestAndIsNeverBelowTen) {
  EndlessTrailMetaModel waves;
  // The position in the list is the wave number, so the leading 0 stands for wave 0.
  for (int coins : {0, 10, 20, 30, 40, 50, 60, 70}) waves.Waves.push_back(WithCoins(coins));
  // The best wave itself is not paid again: from 5 to 7, only waves 6 and 7 count.
  EXPECT_EQ(EndlessTrial::RewardFor(waves, 5, 7), 60 + 70);
  EXPECT_EQ(EndlessTrial::RewardFor(waves, 0, 2), 10 + 20);
  EXPECT_EQ(EndlessTrial::RewardFor(waves, 7, 7), 10) << "nothing passed beyond the best";
  EXPECT_EQ(EndlessTrial::RewardFor(waves, 7, 3), 10);
  EXPECT_EQ(EndlessTrial::RewardFor(waves, 6, 9), 70 * 3) << "past the table the last wave pays again";
  EndlessTrailMetaModel unpaid;
  for (int i = 0; i < 4; ++i) unpaid.Waves.push_back(WithCoins(0));
  // The floor of ten holds even when waves were passed but pay nothing.
  EXPECT_EQ(EndlessTrial::RewardFor(unpaid, 0, 3), 10);
}

TEST(EndlessTrial, AWavePastTheTablePlaysTheLastOneAgain) {
  EndlessTrailMetaModel waves;
  // An empty table has no last wave to repeat, so the answer is null.
  EXPECT_EQ(waves.WaveAt(1), nullptr);
  for (int coins : {0, 1, 2, 3}) waves.Waves.push_back(WithCoins(coins));
  EXPECT_EQ(waves.WaveAt(0), nullptr) << "wave 0 is never played";
  EXPECT_EQ(waves.WaveAt(2)->ChallengeCoinCount, 2);
  EXPECT_EQ(waves.WaveAt(3)->ChallengeCoinCount, 3);
  EXPECT_EQ(waves.WaveAt(44)->ChallengeCoinCount, 3);
}

// The island's waves: enough of them, each stream with something to spawn at a spawn point
// that exists, every enemy known, and a run growing harder as it goes.
TEST(EndlessTrial, TheIslandsWavesAreAuthoredAndSpawnOnlyWhatExists) {
  engine::Context ctx{{}, {}};
  const EndlessTrailMetaModel& waves = SOCenter::Instance().EndlessTrailSOCenter().EndlessTrailMetaModel;
  ASSERT_GE(waves.Waves.size(), 31u) << "wave 0 and at least 30 to play";
  const auto& creatures = SOCenter::Instance().CreatureSOCenter();
  size_t previous = 0;
  for (size_t index = 1; index < waves.Waves.size(); ++index) {
    SCOPED_TRACE("wave " + std::to_string(index));
    const Wave& wave = waves.Waves[index];
    EXPECT_GT(wave.ChallengeCoinCount, 0);
    for (const GenPoint& stream : wave.GenPoints) {
      EXPECT_GE(stream.Index, 0);
      EXPECT_LT(stream.Index, IslandEnemyLocations::kTrialSpawnCount);
      // Queued on its own, a stream must deliver its full count, which fails if its rates all
      // round to zero. The max keeps a negative count from turning into a huge unsigned number.
      Wave alone;
      alone.GenPoints.push_back(stream);
      EXPECT_EQ(EndlessTrial::BuildQueue(alone).size(),
                static_cast<size_t>(std::max(stream.TotalGenCount, 0)));
      for (const SingleEnemyConfig& config : stream.EnemyConfigs)
        EXPECT_NE(creatures.GetEnemyMetaModel(config.CreatureID), nullptr) << config.CreatureID;
    }
    const size_t spawns = EndlessTrial::BuildQueue(wave).size();
    EXPECT_GE(spawns, previous) << "no wave is smaller than the one before";
    previous = spawns;
    // The boss's id and spawn point matter only in waves that have one, so they are left unchecked
    // elsewhere.
    if (wave.HasBoss()) {
      EXPECT_NE(creatures.GetEnemyMetaModel(wave.Boss.CreatureID), nullptr) << wave.Boss.CreatureID;
      EXPECT_LT(wave.BossPoint, IslandEnemyLocations::kTrialSpawnCount);
    }
  }
}

}  // namespace
