/*
 * Drives the engine with frames of a chosen length and checks how the monitor counts windows of
 * frame rate and how its reports move the automatic quality level. A test first runs through the
 * warm-up, then fills windows at given rates, and may then send a report by posting the background
 * and foreground notifications.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/time/Clock.h"
#include "foundation/NotificationCenter.h"
#include "foundation/quality/GamingPerformanceHelper.h"
#include "foundation/quality/QualityManager.h"
#include "platform/MemoryPreferenceStore.h"

namespace {

using Level = QualityManager::QualityLevel;
using Status = GamingPerformanceHelper::GamingStatus;

class FrameRate : public ::testing::Test {
 protected:
  // Instance() is bound after the context exists, and its status and pause flag are reset so that
  // a test starts out counting.
  FrameRate() : ctx(Device(store), {.audio = false}), monitor(*GamingPerformanceHelper::Instance()) {
    monitor.TryChangeGamingStatus(Status::Normal, "");
    monitor.SetNeedPauseCalculate(false);
  }
  static platform::Platform Device(platform::PreferenceStore& store) {
    platform::Platform device;
    device.preferences = &store;
    return device;
  }

  void Seconds(double seconds, double fps = 60) {
    const double end = ctx.GetClock().RealTime() + seconds;
    while (ctx.GetClock().RealTime() < end) ctx.Frame(static_cast<float>(1 / fps));
  }
  // Runs at `fps` until `count` more windows are counted.
  void Windows(int count, double fps) {
    // The target is relative to the windows counted so far. Don't call this while counting is
    // paused: the total then stands still and the loop would not end.
    const int target = monitor.Buckets().Total() + count;
    while (monitor.Buckets().Total() < target) ctx.Frame(static_cast<float>(1 / fps));
  }
  // Going to the background sends the report; coming back starts counting anew.
  void Report() {
    NotificationCenter::DefaultCenter().PostNotification(
        NotificationCenter::Name::ApplicationDidEnterBackground);
    NotificationCenter::DefaultCenter().PostNotification(
        NotificationCenter::Name::ApplicationDidEnterForeground);
  }
  Level AutoLevel() { return QualityManager::Instance().CurrentAutoQualityLevel(); }

  // Declaration order matters: the context is given the store's address, so the store must be
  // built before it and destroyed after it.
  platform::MemoryPreferenceStore store;
  engine::Context ctx;
  GamingPerformanceHelper& monitor;
};

TEST_F(FrameRate, WindowsAreCountedByRateAfterTheWarmUp) {
  Seconds(2);
  EXPECT_EQ(monitor.Buckets().Total(), 0);
  Windows(3, 60);
  Windows(2, 52);
  Windows(1, 45);
  Windows(1, 8);
  const auto& buckets = monitor.Buckets();
  EXPECT_EQ(buckets.fps_55, 3);
  EXPECT_EQ(buckets.fps_50, 2);
  EXPECT_EQ(buckets.fps_40, 1);
  EXPECT_EQ(buckets.fps_0, 1);
  EXPECT_NEAR(monitor.CalculatedFps(), 8, 1);
}

TEST_F(FrameRate, OnlyAReportOfManyWindowsStepsTheAutomaticLevel) {
  ASSERT_EQ(AutoLevel(), Level::High);
  Seconds(2);
  Windows(40, 30);
  Report();
  EXPECT_EQ(AutoLevel(), Level::High);  // forty slow windows are too few to judge

  // Sixty windows, 31 of them at 30 frames a second: enough to judge, and more than half are slow,
  // so the level steps down.
  Seconds(2);
  Windows(20, 60);
  Windows(9, 52);
  Windows(31, 30);
  Report();
  EXPECT_EQ(AutoLevel(), Level::Medium);

  Seconds(2);
  Windows(58, 60);
  Windows(2, 30);
  Report();
  EXPECT_EQ(AutoLevel(), Level::Medium);  // within two minutes of the step down

  // A window lasts half a second, so the previous report came about 32 seconds after the step
  // down. These 90 seconds and 30 more of windows bring it to about 152, past the two minutes.
  Seconds(90);
  Windows(58, 60);
  Windows(2, 30);
  Report();
  EXPECT_EQ(AutoLevel(), Level::High);
  EXPECT_EQ(QualityManager::Instance().AppliedLevel(), Level::High);
}

TEST_F(FrameRate, APauseNeitherCountsNorSpillsIntoTheNextWindow) {
  Seconds(2);
  Windows(4, 60);
  Seconds(0.25);  // a window is half full when the video starts
  monitor.SetNeedPauseCalculate(true);
  Seconds(10, 60);
  EXPECT_EQ(monitor.Buckets().fps_55, 4);
  monitor.SetNeedPauseCalculate(false);
  // Still four windows after 1.9 seconds: resuming goes through the warm-up again, and the
  // half-filled window is not completed.
  Seconds(1.9);
  EXPECT_EQ(monitor.Buckets().Total(), 4);
  Windows(3, 60);
  EXPECT_EQ(monitor.Buckets().fps_55, 7);
  // A window that took in the ten paused seconds without their frames would have a rate near zero
  // and land here.
  EXPECT_EQ(monitor.Buckets().fps_0, 0);
}

}  // namespace
