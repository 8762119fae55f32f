#pragma once
#include <string>

#include "foundation/SingletonMono.h"

// Samples the frame rate twice a second into rate buckets for the kind of play going on, and
// when a stretch of play ends (going to the background, another kind of play) steps the
// automatic graphics level down or up from what it counted.
class GamingPerformanceHelper : public SingletonMono<GamingPerformanceHelper> {
 public:
  static constexpr const char* kFullTypeName = "Game.Helper.GamingPerformanceHelper";
  enum class GamingStatus { DoNotNeedCalculate = 0, Normal = 1, CampFight = 2, TowerFight = 3 };
  // Windows counted by their rate: above 55, above 50, ... above 10, and the rest.
  struct FpsBuckets {
    int fps_0 = 0;
    int fps_10 = 0;
    int fps_20 = 0;
    int fps_30 = 0;
    int fps_40 = 0;
    int fps_50 = 0;
    int fps_55 = 0;
    int Total() const { return fps_0 + fps_10 + fps_20 + fps_30 + fps_40 + fps_50 + fps_55; }
  };
  // Real seconds after any (re)start before frames count.
  static constexpr double CALCULATE_FPS_BUFFER_TIME = 2.0;
  static constexpr double updateInterval = 0.5;

  GamingStatus CurrentGamingStatus() const { return currentGamingStatus_; }
  const std::string& GamingStatusParamStr() const { return gamingStatusParamStr_; }
  const FpsBuckets& Buckets() const { return buckets_; }
  // The rate of the last window.
  float CalculatedFps() const { return calculatedFps_; }

  // The music player names the kind of play; the start-up chain's end sets Normal.
  void TryChangeGamingStatus(GamingStatus neededGamingStatus, std::string paramStr);
  // Pauses counting (while a rewarded video shows); counting resumes after the warm-up.
  void SetNeedPauseCalculate(bool needPause);
  void ResetAllFpsRecords();

  void OnCreate() override;
  void OnUpdate(float dt) override;

 private:
  void RestartWindow();
  void CountWindow(float rate);
  void TrySendLogIfNeeded();
  // The report of the counted windows with the progress of play.
  void SendAppLog() const;
  void OnEnterBackground();
  void OnEnterForeground();

  FpsBuckets buckets_;
  double lastUpdateTime_ = -1;  // start of the open window; -1: none is open
  int frames_ = 0;
  float calculatedFps_ = 0;
  GamingStatus currentGamingStatus_ = GamingStatus::DoNotNeedCalculate;
  std::string gamingStatusParamStr_;
  bool needPauseCalculate_ = true;
  double latestEnableCalculateFPSTime_ = -1;
  bool enteredBackground_ = false;
};
