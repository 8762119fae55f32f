// A second copy of the game, or of the driver, on a profile in use refuses with a clear message.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include <fmt/format.h>

#include "platform/ProfileLock.h"
#include "platform/TempFolder.h"

namespace {

struct Finished {
  // Real exit codes are never negative, so -1 marks a command that could not be started or was
  // ended by a signal.
  int exitCode = -1;
  std::string output;
};

Finished RunToEnd(const std::string& command) {
  Finished result;
  // The shell folds the error stream into the captured output, and the empty input keeps the
  // command from waiting for a key.
  FILE* pipe = ::popen((command + " 2>&1 </dev/null").c_str(), "r");
  if (!pipe) return result;
  std::array<char, 512> chunk{};
  // Reads until the output ends, and only then does pclose wait for the command and give its
  // status.
  while (size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe))
    result.output.append(chunk.data(), read);
  const int status = ::pclose(pipe);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

class SecondCopy : public testing::TestWithParam<const char*> {};

TEST_P(SecondCopy, RefusesAProfileInUseWithItsOwnExitCode) {
  TempFolder folder;
  // Held by this process until the test ends, so the binary started below finds the profile taken.
  const platform::ProfileLock playing(folder.Path());
  const Finished second = RunToEnd(fmt::format("{} --profile {}", GetParam(), folder.Path().string()));
  EXPECT_EQ(second.exitCode, platform::ProfileLock::kInUseExitCode) << second.output;
  EXPECT_NE(second.output.find("another copy of the game"), std::string::npos) << second.output;
  EXPECT_NE(second.output.find(folder.Path().string()), std::string::npos) << second.output;
  EXPECT_FALSE(std::filesystem::exists(folder / "preferences.sqlite")) << "the store is left untouched";
}

// The names go by position in Values, so keep the two in step: index 0 is the game and the other
// the driver.
INSTANTIATE_TEST_SUITE_P(Binaries, SecondCopy, testing::Values(BRISKTOR_GAME_BINARY, BRISKTOR_DRIVE_BINARY),
                         [](const auto& info) { return info.index == 0 ? "Game" : "Driver"; });

}  // namespace
