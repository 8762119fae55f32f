// A first launch against a backend that refuses connections, recovering once it is up.
#include <chrono>
#include <fstream>
#include <thread>

#include "foundation/network/RequestSignature.h"
#include "foundation/settings/OperatorSettings.h"
#include "platform/SystemClock.h"
#include "scenarios/DriverFixture.h"
#include "services/backend/BackendServer.h"
#include "services/backend/LoopbackServer.h"

namespace {

using brisktor_test::LoopbackServer;

// Compares whole names against one snapshot of the state, so both iterators belong to the same
// list.
bool Showing(drive::Driver& driver, const std::string& dialog) {
  const nlohmann::json dialogs = driver.Execute("state")["dialogs"];
  return std::find(dialogs.begin(), dialogs.end(), dialog) != dialogs.end();
}

// Plays on in short steps until `done`, or gives up after a generous bound of real time.
template <class Condition>
bool PlayUntil(drive::Driver& driver, Condition done) {
  // The limit is real time while each step plays 0.1 s of game time, so a call covers at most
  // about 1500 s of play (30 s / 2 ms x 0.1 s). `done` is tested before the deadline, so a
  // condition that already holds returns true without playing a step.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    driver.Execute("wait 0.1");
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

class StartupRecoveryScenarioTest : public DriverFixture {};

TEST_F(StartupRecoveryScenarioTest,
       ARefusingBackendShowsTheErrorDialogAndItsButtonRecoversOnceTheServerIsUp) {
  // A port that was just free: nothing listens there until the server starts below.
  int port = 0;
  {
    LoopbackServer probe;
    probe.Start();
    port = probe.Port();
  }
  std::filesystem::create_directories(ProfileDir());
  const std::filesystem::path settings = ProfileDir() / "settings.json";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // driver launches with it.
  std::ofstream(settings) << nlohmann::json{
      {"backend_url", fmt::format("http://127.0.0.1:{}", port)},
      {"signature_secret",
       "recovery"}}.dump();
  app::LaunchOptions options;
  options.profileDir = ProfileDir() / "profile";
  options.settingsFile = settings;
  options.seed = 1;
  drive::Driver driver(options);

  ASSERT_TRUE(PlayUntil(driver, [&] { return Showing(driver, "ErrorDialog"); }))
      << "the fifth refused attempt ends the start-up with the error dialog";

  platform::SystemClock clock;
  BackendServer::Options backendOptions;
  // Has to equal the signature_secret written to the settings file above.
  backendOptions.sign = RequestSignature::WithSecret("recovery");
  backendOptions.jmo = OperatorSettings().defaultJmo;
  // Refers to the clock, as the server's handler refers to the backend. Locals are destroyed in
  // reverse order, so each outlives its user.
  backendOptions.now = [&clock] { return clock.UtcMillis(); };
  BackendServer backend(std::move(backendOptions));
  LoopbackServer server;
  server.ServeAll([&backend](const platform::HttpRequest& request) { return backend.Handle(request); });
  // The game was launched with this port in its backend_url, so the server must take the same one.
  server.Start(port);

  Run(driver, "tap ConfigButton");
  ASSERT_TRUE(PlayUntil(driver, [&] { return driver.Execute("state")["scene"] == "BrisktorScene"; }))
      << "the retry reaches the world";
  EXPECT_FALSE(Showing(driver, "ErrorDialog"));
  Run(driver, "quit");
}

}  // namespace
