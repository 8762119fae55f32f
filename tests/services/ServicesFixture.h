#pragma once
#include <algorithm>
#include <filesystem>
#include <memory>

#include "foundation/network/BackendFixture.h"
#include "platform/DesktopSdks.h"
#include "platform/MemoryPreferenceStore.h"

namespace brisktor_test {

// A running context with a scripted backend and the desktop stand-ins of the outside SDKs,
// which keep their records in a fresh folder.
class ServicesTest : public BackendTest {
 protected:
  ServicesTest() : folder(std::filesystem::path(::testing::TempDir()) / NewFolderName()) {
    std::filesystem::remove_all(folder);
    sdks = std::make_unique<platform::DesktopSdks>(folder);
    device.sdks = &sdks->Get();
    Relaunch();
  }
  ~ServicesTest() override {
    context.reset();
    std::filesystem::remove_all(folder);
  }

  // A new run on the same device. Each run has its own seed, as launches of the app have.
  void Relaunch() {
    context.reset();
    engine::ContextOptions options;
    options.seed = ++launches;
    context = std::make_unique<engine::Context>(device, options);
    OperatorSettings::Install(settings);
  }

  // The process ends at once: what the store committed is all the next run finds.
  void KillAndRelaunch() {
    context.reset();
    killed = std::make_unique<platform::MemoryPreferenceStore>(Store().Committed());
    device.preferences = killed.get();
    Relaunch();
  }
  platform::MemoryPreferenceStore& Store() { return killed ? *killed : preferences; }

  // Runs frames until the task has finished; rethrows its error.
  void Finish(engine::Task<void> task, int maxFrames = 6000) {
    bool done = false;
    std::exception_ptr error;
    auto awaiter = [](engine::Task<void> inner, bool& done, std::exception_ptr& error) -> engine::Task<void> {
      try {
        co_await inner;
      } catch (...) {
        error = std::current_exception();
      }
      done = true;
    };
    engine::Task<void> outer = awaiter(std::move(task), done, error);
    for (int i = 0; i < maxFrames && !done; ++i) Frames(1);
    if (error) std::rethrow_exception(error);
    if (!done) throw std::runtime_error("the task did not finish");
  }

  // Runs the next launches with these SDKs in place of the desktop ones.
  void UseSdks(const platform::Sdks& replaced) {
    custom = replaced;
    device.sdks = &custom;
    Relaunch();
  }
  // The records the stand-ins kept, of one service in the analytics record.
  std::vector<nlohmann::json> AnalyticsOf(std::string_view service) const {
    std::vector<nlohmann::json> records;
    for (nlohmann::json& record : sdks->AnalyticsRecord().Read())
      if (record.value("service", "") == service) records.push_back(std::move(record));
    return records;
  }

  static std::string NewFolderName() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("services-") + test->test_suite_name() + "-" + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
  }

  std::filesystem::path folder;
  std::unique_ptr<platform::DesktopSdks> sdks;
  std::unique_ptr<platform::MemoryPreferenceStore> killed;
  platform::Sdks custom;
  uint64_t launches = 0;
};

}  // namespace brisktor_test
