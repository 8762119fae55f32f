/*
 * Checks how start-up waits for the backend SDK's dependency check and when crash reports begin to
 * flow. A scripted SDK counts the checks and either answers at once or throws. Waiting tasks
 * advance with the frames, so the tests run a few frames before looking at results, and crash
 * reports are read from the fake SDK's record.
 */
#include <gtest/gtest.h>

#include "foundation/ExceptionHelper.h"
#include "services/ServicesFixture.h"
#include "services/ab/ABManager.h"
#include "services/identity/UDIDManager.h"
#include "services/sdk/CrashlyticsHelper.h"
#include "services/sdk/FirebaseHelper.h"

namespace {

using brisktor_test::ServicesTest;

// Counts the checks and answers, or throws, as it is told.
class ScriptedBackendSdk : public platform::BackendSdk {
 public:
  void CheckAndFixDependencies(CheckDone done) override {
    ++checks;
    // The throw comes before done is called, so the caller has to settle the state itself or its
    // waiters would never resume.
    if (fails) throw std::runtime_error("dependency check crashed");
    done(DependencyStatus::Available);
  }
  int checks = 0;
  bool fails = false;
};

class BackendSdkReadinessTest : public ServicesTest {
 protected:
  BackendSdkReadinessTest() {
    platform::Sdks replaced = sdks->Get();
    replaced.backend = &backendSdk;
    UseSdks(replaced);
  }
  std::vector<nlohmann::json> CrashReports() const { return sdks->CrashRecord().Read(); }
  // Builds the exception without throwing it and hands it to the common handler, the way a caught
  // error would arrive.
  static void Raise(const char* what) {
    ExceptionHelper::Handle(std::make_exception_ptr(std::runtime_error(what)));
  }

  ScriptedBackendSdk backendSdk;
};

TEST_F(BackendSdkReadinessTest, TheCheckRunsOncePerProcessAndWaitersResumeWhenItEnds) {
  for (int i = 0; i < 4; ++i) FirebaseHelper::Init();
  engine::Task<void> waiting = FirebaseHelper::WaitInitFinish();
  // The script answers inside the check itself, yet the waiter is still pending here and finishes
  // within the next two frames.
  EXPECT_FALSE(waiting.Done());
  Frames(2);
  EXPECT_TRUE(waiting.Done());
  EXPECT_TRUE(FirebaseHelper::IsAvailable());
  FirebaseHelper::Init();
  // Four early calls and one after the end still add up to a single check.
  EXPECT_EQ(backendSdk.checks, 1);
  EXPECT_TRUE(FirebaseHelper::WaitInitFinish().Done()) << "at once after the check";
}

TEST_F(BackendSdkReadinessTest, ACrashingCheckCountsAsUnavailableAndIsReported) {
  backendSdk.fails = true;
  FirebaseHelper::Init();
  // A crash also ends the check: finished but not available, so nobody waits forever.
  EXPECT_TRUE(FirebaseHelper::IsInitFinish());
  EXPECT_FALSE(FirebaseHelper::IsAvailable());
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("dependency check crashed"), std::string::npos);
}

TEST_F(BackendSdkReadinessTest, CrashReportsStartWithTheABStartUpAndCarryTheDeviceIdFromTheNextLaunch) {
  CrashlyticsHelper::Init();
  Raise("before the A/B start-up");
  ABManager::Init();
  Frames(3);
  // The ids are stored after this launch has started crash reporting, so its report still has an
  // empty user id; the relaunch picks up "d-1".
  preferences.SetString(UDIDManager::Keys::UDID_KEY, "d-1");
  preferences.SetString(UDIDManager::Keys::AUID_KEY, "a-1");
  Raise("first launch");
  Relaunch();
  CrashlyticsHelper::Init();
  ABManager::Init();
  Frames(3);
  Raise("second launch");

  const std::vector<nlohmann::json> reports = CrashReports();
  // Three errors were raised, but the one before ABManager::Init is not sent.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0]["exception"], "first launch");
  EXPECT_EQ(reports[0]["user_id"], "");
  EXPECT_EQ(reports[1]["exception"], "second launch");
  EXPECT_EQ(reports[1]["user_id"], "d-1");
  // The run's log keeps them too, where a developer looks first.
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(BackendSdkReadinessTest, WithoutTheSdkFamilyNothingIsReportedAndNothingThrows) {
  UseSdks(platform::Sdks{});
  CrashlyticsHelper::Init();
  ABManager::Init();
  Frames(3);
  EXPECT_NO_THROW(Raise("no reporter"));
  EXPECT_FALSE(CrashlyticsHelper::IsAvailable());
  EXPECT_TRUE(CrashReports().empty());
}

}  // namespace
