#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "drive/Driver.h"
#include "support/QuestProfile.h"

// A fresh profile folder and a driver playing the real game in it.
class DriverFixture : public ::testing::Test {
 protected:
  DriverFixture() { std::filesystem::remove_all(ProfileDir()); }
  ~DriverFixture() override { std::filesystem::remove_all(ProfileDir()); }

  static std::filesystem::path ProfileDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() / ("brisktor-" + std::string(info->test_suite_name()) +
                                                     "-" + info->name() + "-" + std::to_string(::getpid()));
  }

  // The game on this test's profile. A profile that holds no quest progress yet is prepared with the
  // first `finishedQuests` quests done: by default the tutorial, so the hero starts at home; 0 leaves
  // it fresh, in the prologue.
  static std::unique_ptr<drive::Driver> MakeDriver(uint64_t seed = 1,
                                                   int finishedQuests = kTutorialQuestCount) {
    app::LaunchOptions options;
    options.profileDir = ProfileDir();
    options.seed = seed;
    auto driver = std::make_unique<drive::Driver>(options);
    if (finishedQuests > 0) PrepareQuestProgress(*driver, finishedQuests);
    return driver;
  }

  // Before the first frame: stores that quest progress unless the profile holds some.
  static void PrepareQuestProgress(drive::Driver& driver, int finishedQuests = kTutorialQuestCount) {
    if (!Run(driver, "pref QK.VW.QM.SFQI")["value"].is_null()) return;
    for (const auto& [key, value] : QuestProgressPrefs(finishedQuests))
      Run(driver, "pref " + key + " " + value);
  }

  static nlohmann::json Run(drive::Driver& driver, const std::string& line) {
    nlohmann::json answer = driver.Execute(line);
    EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
    return answer;
  }

  // One construction's entry of the state report.
  static nlohmann::json Construction(drive::Driver& driver, const std::string& id) {
    const nlohmann::json state = Run(driver, "state");
    for (const nlohmann::json& entry : state["constructions"])
      if (entry["id"] == id) return entry;
    ADD_FAILURE() << "no construction " << id;
    return nlohmann::json::object();
  }
};
