#pragma once
#include <cstdint>

// The one way the game vibrates for feedback: a short buzz while vibration is on.
class VibrateHelper {
 public:
  static constexpr int64_t kFeedbackMilliseconds = 20;

  // Clicks, error clicks, the axe pop, the ally board.
  static void Vibrate();
  // Hits on resources, collected goods, opened boxes, result dialogs.
  static void WeakVibrate();
  // The repeating weak vibration of the game helper.
  static void StartContinuityVibration(float delayTime, float deltaSecond);
  static void StopContinuityVibration();
};
