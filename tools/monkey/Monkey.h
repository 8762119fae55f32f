#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/LaunchOptions.h"

namespace drive {
class Driver;
}

namespace monkey {

enum class Act;

// Where along the quest chain a run starts, and how that save is made.
struct Start {
  std::string name;
  // Main quests finished before the first touch: a count, a share of the table when below 1, or
  // counted back from the table's end when negative; 0 is an empty profile.
  double finished = 0;
};

// The starts a run can name: an empty profile, mid-prologue, just home, mid-chain, late chain.
const std::vector<Start>& Starts();
std::optional<Start> FindStart(const std::string& name);

struct Options {
  // The game's launch: its profile folder, seed (relaunches count on from it), size, language.
  app::LaunchOptions launch;
  Start start;
  double gameSeconds = 600;
  // The bot plays the save up to the start (true), or only the quest progress is stored (false).
  bool botSave = true;
  // Saves the bot made, one folder per start, reused by later runs.
  std::filesystem::path savesDir;
  // Stop after this step (replaying up to a failure).
  int64_t lastStep = -1;
  // Each command on stdout as it runs.
  bool verbose = false;
};

struct Outcome {
  bool clean = true;
  int64_t steps = 0;
  double gameSeconds = 0;
  int launches = 0;
  std::string failure;                // what went wrong, and at which step
  std::vector<std::string> commands;  // every line run, in order
};

// Random touches, joystick holds and drags, trips to the background, device clock jumps, quits
// and relaunches, on one profile. Everything follows from the seed, so a run repeats exactly.
class Monkey {
 public:
  explicit Monkey(Options options);
  ~Monkey();
  Outcome Run();
  // The step now running and its command, for a report written as the process dies.
  static const char* CurrentStep();
  static int64_t CurrentStepNumber();

 private:
  void Launch();
  void Prepare(const std::filesystem::path& saved);
  std::string NextCommand();
  std::string TapWidget();
  // Runs one line; answers false (and fills the outcome) when the game went wrong.
  bool Step(const std::string& line);
  bool CheckErrors();
  void Fail(const std::string& what);
  double Uniform(double low, double high);
  int64_t Below(int64_t count);

  Options options_;
  uint64_t state_;
  std::unique_ptr<drive::Driver> driver_;
  Outcome outcome_;
  double secondsBefore_ = 0;  // game time of the earlier launches
  size_t errorsSeen_ = 0;
  bool relaunch_ = true;
  uint64_t seedStep_ = 0;       // added to the seed at each launch
  std::vector<Act> firstActs_;  // the acts of the first steps
};

}  // namespace monkey
