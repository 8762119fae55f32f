#pragma once

// Short vibrations, when the vibration switch is on and nothing silences them.
class VibrateHelper {
 public:
  static void Vibrate();
  static void WeakVibrate();
};
