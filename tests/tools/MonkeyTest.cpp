#include <gtest/gtest.h>

#include <filesystem>

#include "monkey/Monkey.h"

// A failure is only worth its seed if the run repeats: the same seed takes the same steps,
// touching the same widgets as the game answered the same way.
namespace {

monkey::Outcome RunFrom(const std::string& start, uint64_t seed) {
  monkey::Options options;
  options.launch.seed = seed;
  options.start = *monkey::FindStart(start);
  options.gameSeconds = 0;  // only the first steps, one of each act
  options.botSave = false;
  options.launch.profileDir = std::filesystem::temp_directory_path() /
                              ("brisktor-monkey-test-" + start + "-" + std::to_string(::getpid()));
  monkey::Outcome outcome = monkey::Monkey(options).Run();
  std::filesystem::remove_all(options.launch.profileDir);
  return outcome;
}

TEST(Monkey, OneSeedRepeatsItsRun) {
  const monkey::Outcome first = RunFrom("home", 7);
  const monkey::Outcome again = RunFrom("home", 7);
  EXPECT_TRUE(first.clean) << first.failure;
  EXPECT_GT(first.steps, 10);
  EXPECT_EQ(first.commands, again.commands);
}

}  // namespace
