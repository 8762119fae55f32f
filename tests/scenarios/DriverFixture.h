#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "drive/Driver.h"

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

  static std::unique_ptr<drive::Driver> MakeDriver(uint64_t seed = 1) {
    app::LaunchOptions options;
    options.profileDir = ProfileDir();
    options.seed = seed;
    return std::make_unique<drive::Driver>(options);
  }

  static nlohmann::json Run(drive::Driver& driver, const std::string& line) {
    nlohmann::json answer = driver.Execute(line);
    EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
    return answer;
  }
};
