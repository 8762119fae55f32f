/*
 * Turns frame counts into rate samples, sorts them into buckets and closes a stretch of play with
 * a report and perhaps a graphics step. OnUpdate counts frames against real time and hands each
 * finished window to CountWindow. A change of status or going to the background ends the stretch
 * through TrySendLogIfNeeded, which empties the buckets whether or not it sent anything. Counting
 * needs a status other than DoNotNeedCalculate and a call of SetNeedPauseCalculate(false), since
 * the helper starts out paused.
 */
#include "foundation/quality/GamingPerformanceHelper.h"

#include "engine/time/Clock.h"
#include "foundation/NotificationCenter.h"
#include "foundation/quality/QualityManager.h"
#include "shell/helper/GameHelper.h"

namespace {

// Reports of this many windows or fewer say too little to send.
constexpr int kFewestWindowsToSend = 5;
// Only a report of more windows than this may step the graphics level.
constexpr int kFewestWindowsToStep = 50;

}  // namespace

void GamingPerformanceHelper::OnCreate() {
  NotificationCenter& hub = NotificationCenter::DefaultCenter();
  hub.AddObserver(this, NotificationCenter::Name::ApplicationDidEnterBackground,
                  NotificationCenter::NotificationHandler0([this] { OnEnterBackground(); }));
  hub.AddObserver(this, NotificationCenter::Name::ApplicationDidEnterForeground,
                  NotificationCenter::NotificationHandler0([this] { OnEnterForeground(); }));
}

void GamingPerformanceHelper::OnUpdate(float) {
  // An update that still arrives in the background pushes the warm-up forward and drops the
  // counts, until OnEnterForeground clears the flag.
  if (enteredBackground_) {
    RestartWindow();
    ResetAllFpsRecords();
    return;
  }
  if (currentGamingStatus_ == GamingStatus::DoNotNeedCalculate || needPauseCalculate_) return;
  const double now = Ctx().GetClock().RealTime();
  if (now - latestEnableCalculateFPSTime_ < CALCULATE_FPS_BUFFER_TIME) return;
  // The first frame after the warm-up only opens the window. Counting starts with the next one, so
  // frames_ equals the number of frame intervals within `elapsed`.
  if (lastUpdateTime_ < 0) {
    lastUpdateTime_ = now;
    return;
  }
  ++frames_;
  const double elapsed = now - lastUpdateTime_;
  if (elapsed <= updateInterval) return;
  // Divides by the measured length, not by updateInterval, because a window closes on the first
  // frame past 0.5 s: 31 frames in 0.516 s give about 60.
  const auto rate = static_cast<float>(frames_ / elapsed);
  frames_ = 0;
  lastUpdateTime_ = now;
  CountWindow(rate);
}

void GamingPerformanceHelper::CountWindow(float rate) {
  calculatedFps_ = rate;
  // The bounds are exclusive: a rate of exactly 55 goes to fps_50, and 10 or less goes to fps_0.
  if (rate > 55)
    ++buckets_.fps_55;
  else if (rate > 50)
    ++buckets_.fps_50;
  else if (rate > 40)
    ++buckets_.fps_40;
  else if (rate > 30)
    ++buckets_.fps_30;
  else if (rate > 20)
    ++buckets_.fps_20;
  else if (rate > 10)
    ++buckets_.fps_10;
  else
    ++buckets_.fps_0;
}

// Closes the window and starts the warm-up again.
void GamingPerformanceHelper::RestartWindow() {
  // frames_ is left alone here, so each caller clears it as well; otherwise old frames would
  // inflate the next window's rate.
  lastUpdateTime_ = -1;
  latestEnableCalculateFPSTime_ = Ctx().GetClock().RealTime();
}

void GamingPerformanceHelper::TryChangeGamingStatus(GamingStatus neededGamingStatus, std::string paramStr) {
  if (neededGamingStatus != currentGamingStatus_) {
    // Has to come before the new status and text are stored, because the report names the stretch
    // that just ended. With an unchanged status only the text is swapped and the buckets run on.
    TrySendLogIfNeeded();
    RestartWindow();
    currentGamingStatus_ = neededGamingStatus;
  }
  gamingStatusParamStr_ = std::move(paramStr);
}

// A window left open would span the whole pause and be booked as one very slow sample.
void GamingPerformanceHelper::SetNeedPauseCalculate(bool needPause) {
  needPauseCalculate_ = needPause;
  RestartWindow();
  frames_ = 0;
}

void GamingPerformanceHelper::ResetAllFpsRecords() {
  frames_ = 0;
  buckets_ = {};
}

void GamingPerformanceHelper::TrySendLogIfNeeded() {
  const int windows = buckets_.Total();
  if (currentGamingStatus_ != GamingStatus::DoNotNeedCalculate && windows > kFewestWindowsToSend) {
    QualityManager& quality = QualityManager::Instance();
    // More than 50 windows means over 25 seconds of counted play. Of 100 windows, 95 above a rate
    // of 55 step the level up, fewer than 50 above a rate of 50 step it down, and anything between
    // leaves it.
    if (windows > kFewestWindowsToStep && quality.CurrentQualityType() == QualityManager::QualityType::Auto) {
      const auto total = static_cast<float>(windows);
      if (static_cast<float>(buckets_.fps_55) / total >= 0.95f)
        quality.TryAutoUpgradeGraphics();
      else if (static_cast<float>(buckets_.fps_55 + buckets_.fps_50) / total < 0.5f)
        quality.TryAutoReduceGraphics();
    }
    SendAppLog();
  }
  ResetAllFpsRecords();
}

void GamingPerformanceHelper::SendAppLog() const {
  nlohmann::ordered_json info = {{"fps_55", buckets_.fps_55}, {"fps_50", buckets_.fps_50},
                                 {"fps_40", buckets_.fps_40}, {"fps_30", buckets_.fps_30},
                                 {"fps_20", buckets_.fps_20}, {"fps_10", buckets_.fps_10},
                                 {"fps_low", buckets_.fps_0}};
  const nlohmann::ordered_json progress = GameHelper::CurrentProgressDict();
  // Progress replaces counts of the same name, and the status keys written below win over both.
  // items() refers to `progress`, which therefore has to be a named object that outlives the loop.
  for (const auto& [key, value] : progress.items()) info[key] = value;
  switch (currentGamingStatus_) {
    case GamingStatus::Normal:
      info["gaming_status"] = "normal";
      break;
    case GamingStatus::CampFight:
      info["gaming_status"] = "camp_fight";
      info["camp_id"] = gamingStatusParamStr_;
      break;
    case GamingStatus::TowerFight:
      info["gaming_status"] = "tower_fight";
      info["tower_id"] = gamingStatusParamStr_;
      break;
    case GamingStatus::DoNotNeedCalculate:
      break;
  }
  GameHelper::SendGaming("game_result", "play_performance", "fps_info", std::nullopt, info);
}

void GamingPerformanceHelper::OnEnterBackground() {
  TrySendLogIfNeeded();
  RestartWindow();
  ResetAllFpsRecords();
  enteredBackground_ = true;
}

void GamingPerformanceHelper::OnEnterForeground() {
  // Restarting here makes the warm-up run from the return, so the first frames after it are not
  // sampled.
  RestartWindow();
  ResetAllFpsRecords();
  enteredBackground_ = false;
}
