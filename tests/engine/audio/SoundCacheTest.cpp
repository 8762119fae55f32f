/*
 * Checks that the cache hands a render back only when both name and recipe match, and that a name
 * keeps one render at a time. The first successful read goes through a second SoundCache, so the
 * data has to come from the folder.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/audio/SoundCache.h"

namespace {

TEST(SoundCache, GivesBackARenderOnlyForTheSameRecipe) {
  // The process id keeps test runs side by side out of each other's folder.
  const auto folder =
      std::filesystem::temp_directory_path() / ("brisktor-sound-cache-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  const engine::SoundCache cache(folder);
  engine::RenderedSound sound;
  sound.channels = 2;
  sound.loops = true;
  sound.samples = {1, -2, 300, -32767};
  EXPECT_FALSE(cache.Load("Tune", "recipe one"));
  cache.Store("Tune", "recipe one", sound);

  const auto again = engine::SoundCache(folder).Load("Tune", "recipe one");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->samples, sound.samples);
  EXPECT_EQ(again->channels, 2);
  EXPECT_TRUE(again->loops);
  EXPECT_FALSE(cache.Load("Tune", "recipe two"));
  EXPECT_FALSE(cache.Load("Other", "recipe one"));

  cache.Store("Tune", "recipe two", sound);  // replaces the old render instead of piling up
  EXPECT_FALSE(cache.Load("Tune", "recipe one"));
  EXPECT_TRUE(cache.Load("Tune", "recipe two"));
  std::filesystem::remove_all(folder);
}

}  // namespace
