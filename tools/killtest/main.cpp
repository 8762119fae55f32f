// brisktor-killtest: plays the game in the driver, kills it with SIGKILL at random moments (inside
// saves too), relaunches it on the same profile and checks that every launch loads a whole earlier
// save and that play goes on.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One run of the driver as a child process, spoken to through its standard input and output.
class Child {
 public:
  Child(const fs::path& drive, const fs::path& profile, uint64_t seed, const fs::path& errorLog) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) throw Failure("no pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const std::string seedText = std::to_string(seed);
    std::vector<std::string> args = {drive.string(), "--profile", profile.string(), "--seed", seedText};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int spawned = ::posix_spawn(&pid_, drive.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
    if (spawned != 0)
      throw Failure(fmt::format("cannot start {}: {}", drive.string(), std::strerror(spawned)));
  }
  ~Child() {
    if (pid_ > 0) Kill();
    ::close(toChild_);
    ::close(fromChild_);
  }

  void Send(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(toChild_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
      throw Failure("the driver stopped reading");
  }

  // The answer line, or nothing when none came within `timeout`.
  std::optional<json> Answer(std::chrono::milliseconds timeout) {
    const auto until = Clock::now() + timeout;
    for (;;) {
      if (const size_t end = buffer_.find('\n'); end != std::string::npos) {
        const std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return json::parse(line);
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd ready{fromChild_, POLLIN, 0};
      if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
      char chunk[65536];
      const ssize_t read = ::read(fromChild_, chunk, sizeof chunk);
      if (read <= 0) throw Failure("the driver ended unasked");
      buffer_.append(chunk, static_cast<size_t>(read));
    }
  }

  json Ask(const std::string& line, std::chrono::seconds timeout = std::chrono::seconds(900)) {
    Send(line);
    std::optional<json> answer = Answer(timeout);
    if (!answer) throw Failure(fmt::format("no answer to \"{}\"", line));
    return *answer;
  }

  void Kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

  // Ends as a closed window does; the exit code.
  int Quit() {
    Send("quit");
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
  std::string buffer_;
};

// What a save holds that the state report shows: progress (the quest and how far it has come, so
// a count kept without what it counted shows), goods, the hero and the buildings.
json Progress(const json& state) {
  json constructions = json::object();
  for (const json& entry : state["constructions"])
    constructions[entry["id"].get<std::string>()] = entry["level"];
  json progress{{"goods", state["goods"]}, {"constructions", constructions}};
  if (state["quest"].is_object())
    progress["quest"] = {state["quest"]["id"], state["quest"]["index"], state["quest"]["progress"]};
  if (state["player"].is_object()) {
    // Empty hands read as either; neither is a weapon.
    json weapon = state["player"].value("weapon", json());
    if (weapon.is_string() && weapon.get<std::string>().starts_with("Empty")) weapon = nullptr;
    progress["hero"] = {state["player"].value("career", json()), weapon};
  }
  return progress;
}

// The last quest of the prologue.
constexpr const char* kEndOfPrologue = "8";

bool ChainDone(const json& state) {
  return !state["quest"].is_object();
}

struct Options {
  fs::path drive;
  fs::path profile;
  fs::path content = BRISKTOR_SOURCE_DIR "/content";
  int kills = 200;
  uint64_t seed = 1;
  bool keep = false;
};

struct Tally {
  int kills = 0;
  int insideSaves = 0;
  int launches = 0;
  int questsPlayed = 0;
  int rounds = 0;
  // Where the bot could not go on from a loaded save.
  json stuck = json::array();
};

class Harness {
 public:
  explicit Harness(Options options) : options_(std::move(options)), random_(options_.seed) {
    std::ifstream table(options_.content / "tables/QuestSOCenter.json");
    if (!table) throw Failure("no quest table in " + options_.content.string());
    const nlohmann::ordered_json rows = nlohmann::ordered_json::parse(table)["QuestMetaModels"];
    for (const auto& [id, row] : rows.items()) questIds_.push_back(id);
  }

  const Tally& Counts() const { return tally_; }

  void Run() {
    std::optional<json> saved;  // the progress of the last save the game confirmed
    while (tally_.kills < options_.kills) {
      if (!saved) saved = NewRound();
      Child game = Launch();
      const json first = Settled(game);
      CheckLoaded(Progress(first), *saved);
      saved = Progress(first);
      pending_.reset();
      if (!PlayUntilKilled(game, saved)) saved.reset();
    }
    // The relaunch after the last kill must load and play on too.
    Child game = Launch();
    const json last = Settled(game);
    CheckLoaded(Progress(last), *saved);
    if (!ChainDone(last)) {
      const json played = game.Ask("play " + MainQuest(last));
      if (!played.value("ok", false))
        throw Failure("after the last kill play does not go on: " + played.dump());
    }
    SecondCopyRefused();
    if (const int code = game.Quit(); code != 0) throw Failure(fmt::format("the driver ended with {}", code));
    if (!options_.keep) fs::remove_all(options_.profile);
  }

 private:
  Child Launch() {
    ++tally_.launches;
    return Child(options_.drive, options_.profile, options_.seed + tally_.launches, ErrorLog());
  }

  fs::path ErrorLog() const {
    return options_.profile.parent_path() / (options_.profile.filename().string() + ".log");
  }

  // A fresh profile with the prologue played through: a restart inside the prologue plays it
  // again from its start, by design, so the kills begin once it is over. Its saved progress.
  json NewRound() {
    ++tally_.rounds;
    fs::remove_all(options_.profile);
    fs::create_directories(options_.profile);
    Child game = Launch();
    Settled(game);
    const json played = game.Ask(std::string("play ") + kEndOfPrologue);
    if (!played.value("ok", false)) throw Failure("the prologue was not played through: " + played.dump());
    game.Ask("background 0");
    const json saved = Progress(game.Ask("state"));
    game.Kill();
    return saved;
  }

  // The main quest of the chain the game is at (the current quest may be a step inside it).
  std::string MainQuest(const json& state) const {
    const size_t index = state["quest"]["index"].get<size_t>();
    if (index >= questIds_.size()) throw Failure("a quest index past the table: " + state["quest"].dump());
    return questIds_[index];
  }

  // After the splash: the island, no errors, and the store was not found damaged.
  json Settled(Child& game) {
    game.Ask("wait 3");
    const json state = game.Ask("state");
    if (state["scene"] != "BrisktorScene")
      throw Failure("the relaunch did not reach the island: " + state.dump());
    if (!state["errors"].empty()) throw Failure("the relaunch logged errors: " + state["errors"].dump());
    for (const auto& entry : fs::directory_iterator(options_.profile)) {
      if (entry.path().filename().string().find(".damaged") != std::string::npos)
        throw Failure("the store was found damaged after a kill: " + entry.path().string());
    }
    return state;
  }

  // Loaded is the last confirmed save, or the one the kill interrupted.
  void CheckLoaded(const json& loaded, const json& saved) {
    if (loaded == saved) return;
    if (pending_ && loaded == *pending_) return;
    throw Failure(fmt::format(
        "the relaunch loaded neither the last save nor the one in flight:\n loaded {}\n saved  {}\n "
        "in flight {}",
        loaded.dump(), saved.dump(), pending_ ? pending_->dump() : "none"));
  }

  // Plays quest after quest, saving between them, until the chosen moment: inside a save, or
  // anywhere in play. False when the chain ended first.
  bool PlayUntilKilled(Child& game, std::optional<json>& saved) {
    std::uniform_real_distribution<double> unit(0, 1);
    const bool inSave = unit(random_) < 0.5;
    // Steps played before the kill: a save lands after each.
    const int steps = std::uniform_int_distribution<int>(0, 2)(random_);
    for (int step = 0;; ++step) {
      const json before = game.Ask("state");
      if (ChainDone(before)) {
        game.Quit();
        return false;
      }
      const std::string quest = MainQuest(before);
      const bool last = step == steps;
      if (last && !inSave) {
        // Somewhere within the play of the quest.
        KillDuring(game, "play " + quest,
                   std::chrono::microseconds(std::uniform_int_distribution<int>(0, 2'000'000)(random_)));
        return true;
      }
      const json played = game.Ask("play " + quest);
      if (!played.value("ok", false)) {
        // The bot lost its way (it reports where): the save itself loaded whole, so the round
        // ends here and a new one begins; the report lists it.
        tally_.stuck.push_back({{"quest", quest}, {"error", played.value("error", "")}});
        game.Quit();
        return false;
      }
      ++tally_.questsPlayed;
      const json done = game.Ask("state");
      pending_ = Progress(done);
      if (last) {
        const auto delay =
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, SaveMicros())(random_));
        if (KillDuring(game, "background 0", delay)) ++tally_.insideSaves;
        return true;
      }
      const auto start = Clock::now();
      game.Ask("background 0");
      saveMicros_.push_back(
          std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
      saved = pending_;
      pending_.reset();
    }
  }

  // A kill `delay` after sending `command`; true when it came before the answer.
  bool KillDuring(Child& game, const std::string& command, std::chrono::microseconds delay) {
    game.Send(command);
    std::this_thread::sleep_for(delay);
    const bool answered = game.Answer(std::chrono::milliseconds(0)).has_value();
    game.Kill();
    ++tally_.kills;
    return !answered;
  }

  // How long a save takes, as measured so far.
  int SaveMicros() const {
    if (saveMicros_.empty()) return 20'000;
    int64_t total = 0;
    for (int64_t micros : saveMicros_) total += micros;
    return static_cast<int>(total / static_cast<int64_t>(saveMicros_.size()));
  }

  // With the game still running, another copy on the profile must refuse.
  void SecondCopyRefused() {
    Child second(options_.drive, options_.profile, options_.seed, ErrorLog());
    const int code = second.Quit();
    if (code != 75) throw Failure(fmt::format("a second copy on the profile ended with {}, not 75", code));
  }

  Options options_;
  std::mt19937_64 random_;
  Tally tally_;
  std::optional<json> pending_;
  std::vector<int64_t> saveMicros_;
  // The table's quest ids in chain order.
  std::vector<std::string> questIds_;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  options.drive = fs::path(argv[0]).parent_path() / "brisktor-drive";
  options.profile = fs::temp_directory_path() / fmt::format("brisktor-killtest-{}", ::getpid());
  CLI::App cli{"Kills the game at random moments, relaunches it, and checks each launch loads a whole save."};
  cli.add_option("--kills", options.kills, "how many kills")->check(CLI::PositiveNumber);
  cli.add_option("--seed", options.seed, "random seed of the moments and the game");
  cli.add_option("--drive", options.drive, "the driver");
  cli.add_option("--content", options.content, "the content folder (its quest table)");
  cli.add_option("--profile", options.profile, "the profile folder to play in (emptied first)");
  cli.add_flag("--keep", options.keep, "keep the profile afterwards");
  CLI11_PARSE(cli, argc, argv);
  ::signal(SIGPIPE, SIG_IGN);
  const auto start = Clock::now();
  std::optional<Harness> harness;
  json report{{"ok", true}};
  try {
    harness.emplace(options);
    harness->Run();
  } catch (const std::exception& e) {
    report = {{"ok", false}, {"error", e.what()}};
    std::fprintf(stderr, "brisktor-killtest: %s\n", e.what());
  }
  if (harness) {
    const Tally& tally = harness->Counts();
    report.update({{"kills", tally.kills},
                   {"inside_saves", tally.insideSaves},
                   {"launches", tally.launches},
                   {"quests_played", tally.questsPlayed},
                   {"rounds", tally.rounds},
                   {"stuck", tally.stuck}});
  }
  report["seconds"] = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%s\n", report.dump().c_str());
  return report["ok"].get<bool>() ? 0 : 1;
}
