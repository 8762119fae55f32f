/*
 * Starts a game on a copy of the content folder in which one scene file is cut short, and checks
 * that the ContentError names that file and the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Game.h"
#include "engine/assets/ContentError.h"
#include "platform/ManualClock.h"

namespace {

namespace fs = std::filesystem;

TEST(GameLaunch, AMalformedContentFileStopsTheGameNamingTheFile) {
  // The process id keeps test runs side by side out of each other's folder.
  const fs::path content = fs::temp_directory_path() / ("brisktor-bad-content-" + std::to_string(::getpid()));
  fs::remove_all(content);
  fs::copy(fs::path(BRISKTOR_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
  // Opening the stream empties the copied scene, so only this unclosed object is left in it.
  std::ofstream(content / "scenes" / "BrisktorScene.json") << R"({"objects": [{"name": "Broken",)";

  platform::ManualClock clock;
  platform::Platform device;
  device.clock = &clock;
  engine::ContextOptions options;
  options.contentDir = content;
  options.audio = false;
  app::Game game(device, options);
  std::string message;
  try {
    // Only the frames are inside the try, so the error has to come out of Frame; with no error the
    // message stays empty and both searches fail.
    for (int frame = 0; frame < 10; ++frame) game.Frame(1 / 60.f);
  } catch (const engine::ContentError& e) {
    message = e.what();
  }
  fs::remove_all(content);
  EXPECT_NE(message.find("content/scenes/BrisktorScene.json"), std::string::npos) << message;
  EXPECT_NE(message.find("not valid JSON"), std::string::npos) << message;
}

}  // namespace
