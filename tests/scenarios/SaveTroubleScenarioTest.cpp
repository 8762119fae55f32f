// When saving cannot work (a damaged store, a full disk, a read-only profile) the game plays on,
// keeps the last good save as it was, and tells the player.
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "foundation/localization/I18N.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/StorageKey.h"
#include "scenarios/DriverFixture.h"
#include "shell/helper/GameHelper.h"
#include "shell/lifecycle/SaveNoticePresenter.h"
#include "shell/package/PackageManager.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

bool Shows(const json& ui, const std::string& text) {
  for (const json& widget : ui["widgets"])
    if (widget["text"] == text) return true;
  return false;
}

// The driver as another process, started by the shell line `start` (where it names the driver
// "$DRIVE"), fed `commands`; its answers, one a line.
std::vector<json> RunDriverProcess(const std::string& start, const fs::path& profile,
                                   const std::string& commands) {
  const fs::path script = profile.string() + ".sh";
  const fs::path in = profile.string() + ".commands";
  const fs::path out = profile.string() + ".answers";
  std::ofstream(script) << "DRIVE='" << BRISKTOR_DRIVE_BINARY << " --profile " << profile.string()
                        << " --lang en'\n"
                        << start << "\n";
  std::ofstream(in) << commands;
  [[maybe_unused]] const int status = std::system(
      fmt::format("sh {} <{} >{} 2>/dev/null", script.string(), in.string(), out.string()).c_str());
  std::vector<json> answers;
  std::ifstream answered(out);
  for (std::string text; std::getline(answered, text);) answers.push_back(json::parse(text, nullptr, false));
  for (const fs::path& file : {script, in, out}) fs::remove(file);
  return answers;
}

class SaveTrouble : public DriverFixture {
 protected:
  // A profile past the tutorial holding 7 more wood than it started with, saved on leaving.
  static int SavedWood() {
    auto driver = MakeDriver();
    Run(*driver, "wait 2.5");
    Run(*driver, "give Wood 7");
    const int wood = Run(*driver, "state")["goods"].value("Wood", 0);
    Run(*driver, "quit");
    return wood;
  }

  static std::string Text(const char* key) {
    auto driver = MakeDriver();
    Run(*driver, "wait 0.1");
    return I18N::Text(key);
  }
};

TEST_F(SaveTrouble, ADamagedStoreIsKeptAsideAndTheNewGameSaysSo) {
  fs::create_directories(ProfileDir());
  const std::string damaged(5000, '\x5a');
  std::ofstream(ProfileDir() / "preferences.sqlite", std::ios::binary) << damaged;

  auto driver = MakeDriver(1, 0);
  Run(*driver, "wait 2");
  EXPECT_TRUE(Shows(Run(*driver, "ui"), I18N::Text(SaveNoticePresenter::kStartedAfreshKey)));
  EXPECT_TRUE(ReadFile(ProfileDir() / "preferences.sqlite.damaged-1") == damaged) << "kept byte for byte";
  Run(*driver, "quit");
}

TEST_F(SaveTrouble, WithoutItsKeyTheGameWritesNothingInTheClearPlaysOnAndSaysSo) {
  const int wood = SavedWood();
  const std::string failing = Text(SaveNoticePresenter::kSaveFailedKey);
  // The key put away, and a new one cannot be made.
  const fs::path key = ProfileDir() / platform::StorageKey::kFileName;
  const fs::path kept = ProfileDir() / "key.kept";
  const fs::path making = fs::path(key).concat(".partial");
  fs::rename(key, kept);
  fs::create_directory(making);
  {
    auto driver = MakeDriver();
    Run(*driver, "wait 2.5");
    Run(*driver, "give Wood 100");
    Run(*driver, "background 0");
    Run(*driver, "wait 0.3");
    EXPECT_EQ(Run(*driver, "state")["scene"], "BrisktorScene") << "play goes on";
    EXPECT_TRUE(Shows(Run(*driver, "ui"), failing));
    Run(*driver, "quit");
  }
  const platform::SqlitePreferenceStore stored(ProfileDir() / "preferences.sqlite");
  const std::string goods = PackageManager::Keys::SAVED_GOODS_KEY;
  EXPECT_EQ(stored.GetString(goods + GameHelper::COMPANION_SUFFIX), GameHelper::ENCRYPTED_MARKER)
      << "the goods stay sealed";

  // With its key back, the profile holds the save from before.
  fs::remove(making);
  fs::rename(kept, key);
  auto driver = MakeDriver();
  Run(*driver, "wait 2.5");
  EXPECT_EQ(Run(*driver, "state")["goods"].value("Wood", 0), wood);
  Run(*driver, "quit");
}

struct Trouble {
  const char* name;
  // The shell line that starts the driver in that trouble; empty where this machine cannot.
  std::string (*start)(const fs::path& profile);
  // Test logs name the case rather than dumping its bytes.
  friend void PrintTo(const Trouble& param, std::ostream* out) { *out << param.name; }
};

// A full disk: no file may grow at all, and the signal that would end the game for it is ignored,
// so writes fail as they do on a full disk. The answers leave through a pipe.
std::string FullDisk(const fs::path&) {
  return "trap '' XFSZ; prlimit --fsize=0 $DRIVE | cat";
}

// A read-only profile, for root too: the folder mounted read-only in a namespace of its own.
std::string ReadOnly(const fs::path& profile) {
  if (std::system("unshare -rm true >/dev/null 2>&1") != 0) return {};
  return fmt::format("exec unshare -rm sh -c \"mount -o bind,ro {0} {0} && exec $DRIVE\"", profile.string());
}

class SavingFails : public SaveTrouble, public testing::WithParamInterface<Trouble> {};

TEST_P(SavingFails, KeepsTheLastGoodSavePlaysOnAndSaysSo) {
  const int wood = SavedWood();
  const std::string failing = Text(SaveNoticePresenter::kSaveFailedKey);
  const std::string start = GetParam().start(ProfileDir());
  if (start.empty()) GTEST_SKIP() << "this machine cannot mount a folder read-only";

  const std::vector<json> answers = RunDriverProcess(
      start, ProfileDir(), "wait 2.5\ngive Wood 100\nbackground 0\nwait 0.3\nstate\nui\nquit\n");
  ASSERT_EQ(answers.size(), 7u) << "every command answered";
  EXPECT_EQ(answers[4]["scene"], "BrisktorScene");
  EXPECT_EQ(answers[4]["goods"].value("Wood", 0), wood + 100) << "play goes on";
  EXPECT_TRUE(Shows(answers[5], failing)) << answers[5].dump();

  // The next launch, with room again, finds the save from before.
  auto driver = MakeDriver();
  Run(*driver, "wait 2.5");
  EXPECT_EQ(Run(*driver, "state")["goods"].value("Wood", 0), wood);
  Run(*driver, "quit");
}

INSTANTIATE_TEST_SUITE_P(Kinds, SavingFails,
                         testing::Values(Trouble{"FullDisk", FullDisk}, Trouble{"ReadOnly", ReadOnly}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
