// brisktor-monkey: random touches, trips to the background and clock jumps on saves along the quest
// chain; fails on a logged error, a crash or a sanitizer report, naming the seed and step to replay.
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fmt/format.h>

#include "Monkey.h"
#include "app/LaunchOptions.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Rebuilt for each start before its run, and kept at file scope because the death handlers have no
// argument that could carry it.
std::string replay;  // the command line that repeats the run, but for the last step

// Serves both the sanitizer callback and the signal handler. The step comes from static members of
// Monkey, so no running instance has to be reachable from here.
void SayWhereItDied() {
  const char* step = monkey::Monkey::CurrentStep();
  const std::string text = fmt::format("brisktor-monkey: died at {}\nreplay: {} --steps {}\n", step, replay,
                                       monkey::Monkey::CurrentStepNumber());
  // Goes straight to the descriptor, so no text is left in a stdio buffer when the process dies.
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
}

#if !defined(__SANITIZE_ADDRESS__)
void OnSignal(int signal) {
  SayWhereItDied();
  // The default action must be back before the raise, so that the process ends by the original
  // signal and its parent sees that status. Otherwise the raised signal would only come back here.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  app::LaunchOptions launch;
  launch.seed = 1;
  std::vector<std::string> starts{"fresh", "prologue", "home", "mid", "late"};
  double seconds = 3600;
  int64_t steps = -1;
  std::string saves;
  bool quick = false, verbose = false;
  CLI::App cli{"Plays Brisktor with random touches from saves along the quest chain."};
  // --profile names the folder that holds one profile per start, kept when a run fails.
  launch.AddTo(cli);
  // A comma list such as "home,late" runs in the order given; each name is looked up only when its
  // turn comes.
  cli.add_option("--start", starts, "fresh, prologue, home, mid, late (several, or all by default)")
      ->delimiter(',');
  cli.add_option("--seconds", seconds, "game seconds of touches from each start");
  cli.add_option("--steps", steps, "stop after this step (to replay a failure)");
  cli.add_option("--saves", saves, "keeps the bot's saves here, one per start, and reuses them");
  cli.add_flag("--quick", quick, "store only the quest progress instead of having the bot play there");
  cli.add_flag("--verbose", verbose, "print each command");
  CLI11_PARSE(cli, argc, argv);

#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer catches fatal signals itself and calls back before it ends the process; handlers
  // set here would take the signal away from its report.
  __sanitizer_set_death_callback(SayWhereItDied);
#else
  for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, OnSignal);
#endif

  // The process id keeps runs side by side out of each other's profiles.
  const std::filesystem::path base =
      launch.profileDir.empty()
          ? std::filesystem::temp_directory_path() / fmt::format("brisktor-monkey-{}", ::getpid())
          : launch.profileDir;
  bool clean = true;
  for (const std::string& name : starts) {
    const std::optional<monkey::Start> start = monkey::FindStart(name);
    if (!start) {
      fmt::print(stderr, "brisktor-monkey: no start named \"{}\"\n", name);
      return 2;
    }
    monkey::Options options;
    options.launch = launch;
    options.launch.profileDir = base / name;
    options.start = *start;
    options.gameSeconds = seconds;
    options.botSave = !quick;
    options.savesDir = saves;
    options.lastStep = steps;
    options.verbose = verbose;
    // Must be set before Run, which does not return after a crash.
    replay =
        fmt::format("{} --seed {} --start {} --seconds {}{}{} --size {}x{}{} --verbose", argv[0], launch.seed,
                    name, seconds, quick ? " --quick" : "", saves.empty() ? "" : " --saves " + saves,
                    launch.width, launch.height, launch.language.empty() ? "" : " --lang " + launch.language);
    try {
      const monkey::Outcome outcome = monkey::Monkey(options).Run();
      fmt::print("{}: {} steps, {:.0f} s of game time, {} launches, {}\n", name, outcome.steps,
                 outcome.gameSeconds, outcome.launches, outcome.clean ? "clean" : "FAILED");
      if (!outcome.clean) {
        clean = false;
        fmt::print("  {}\n  profile kept in {}\n  replay: {} --steps {}\n", outcome.failure,
                   options.launch.profileDir.string(), replay, outcome.steps);
      } else {
        // Happens after a clean outcome only, but also inside a folder the user named.
        std::filesystem::remove_all(options.launch.profileDir);
      }
    } catch (const std::exception& e) {
      clean = false;
      fmt::print("{}: FAILED at {}: {}\n  replay: {} --steps {}\n", name, monkey::Monkey::CurrentStep(),
                 e.what(), replay, monkey::Monkey::CurrentStepNumber());
    }
    // When stdout is a pipe or a file, a crash in a later start would lose the lines still
    // buffered.
    std::fflush(stdout);
  }
  // A folder named by the user stays, and so does the temporary one after a failure, since it
  // holds the failed profile.
  if (clean && launch.profileDir.empty()) std::filesystem::remove_all(base);
  return clean ? 0 : 1;
}
