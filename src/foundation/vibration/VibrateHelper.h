#pragma once

// Short vibrations, when the vibration switch is on and nothing silences them.
class VibrateHelper {
 public:
  static void Vibrate();
  static void WeakVibrate();
  // The repeating weak vibration of the game helper.
  static void StartContinuityVibration(float delayTime, float deltaSecond);
  static void StopContinuityVibration();
};
