// brisktor-drive: runs the game headless and answers one JSON line per command line.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "Driver.h"
#include "app/LaunchOptions.h"
#include "platform/ProfileLock.h"

int main(int argc, char** argv) {
  app::LaunchOptions options;
  // A fixed seed set before the parse, so runs repeat unless an option changes it.
  options.seed = 1;
  CLI::App cli{"Runs Brisktor on a virtual clock and answers one command a line."};
  options.AddTo(cli);
  CLI11_PARSE(cli, argc, argv);
  try {
    drive::Driver driver(options);
    std::string line;
    while (!driver.Finished() && std::getline(std::cin, line)) {
      if (line.empty()) continue;
      // endl flushes, so a program at the other end of a pipe gets each answer before it sends the
      // next command.
      std::cout << driver.Execute(line).dump() << std::endl;
    }
    // Input that ends while the game still runs counts as a quit, which adds one last answer.
    if (!driver.Finished()) std::cout << driver.Execute("quit").dump() << std::endl;
    return driver.AnyFailed() ? 1 : 0;
  } catch (const platform::ProfileInUse& e) {
    std::fprintf(stderr, "brisktor-drive: %s\n", e.what());
    return platform::ProfileLock::kInUseExitCode;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brisktor-drive: %s\n", e.what());
    return 1;
  }
}
