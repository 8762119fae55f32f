/*
 * Sends one-shot vibrations to the device's vibrator and drops those that follow the last accepted
 * call too closely. Vibrate checks the time first, then looks the vibrator up, then maps the
 * requested strength and fires. The time mark, the vibrator and its default strength are kept in a
 * state object taken from the current engine context.
 */
#include "foundation/vibration/AndroidVibration.h"

#include <algorithm>
#include <string>

#include "engine/Context.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "platform/Vibrator.h"

namespace {

constexpr int kFullAmplitude = 255;

struct VibrationState {
  // Negative means no call was accepted yet, so the first one passes even at time 0.
  double lastVibrateTimeMilliseconds = -1;
  platform::Vibrator* vibrator = nullptr;
  int defaultAmplitude = kFullAmplitude;
  bool isInitialized = false;
};

VibrationState& State() {
  return engine::Context::Current().Single<VibrationState>();
}

// Within the limit of the last accepted call; otherwise this call becomes the last one.
bool TooSoon() {
  VibrationState& state = State();
  const double now = engine::Context::Current().GetClock().Time() * 1000;
  // After a call accepted at 1000 ms, one at 1050 is dropped and one at 1150 passes. A dropped
  // call does not move the mark, so a steady stream of calls still vibrates now and then.
  if (state.lastVibrateTimeMilliseconds >= 0 &&
      now - state.lastVibrateTimeMilliseconds < AndroidVibration::minIntervalMilliseconds)
    return true;
  state.lastVibrateTimeMilliseconds = now;
  return false;
}

void Initialize() {
  VibrationState& state = State();
  if (state.isInitialized) return;
  state.vibrator = engine::Context::Current().Device().vibrator;
  // The flag stays false without a vibrator, so the next accepted call looks for one again.
  if (!state.vibrator) return;
  state.defaultAmplitude = state.vibrator->DefaultAmplitude();
  state.isInitialized = true;
  engine::LogInfo("Vibration component initialized");
}

// Turns the caller's amplitude into the one to send: -1 becomes 255, and so does -5, which is
// first clamped to -1.
int AmplitudeFor(int amplitude, const platform::Vibrator& vibrator, const std::string& call) {
  amplitude = std::clamp(amplitude, -1, kFullAmplitude);
  if (amplitude == -1) amplitude = kFullAmplitude;
  const bool control = vibrator.HasAmplitudeControl();
  if (amplitude < kFullAmplitude && !control)
    engine::LogInfo("{}: Device doesn't have Amplitude Control, but Amplitude was set", call);
  // Filled in only after the check above, so asking for the default also logs on a device without
  // amplitude control.
  if (amplitude == 0) amplitude = State().defaultAmplitude;
  return control ? amplitude : kFullAmplitude;
}

}  // namespace

void AndroidVibration::Vibrate(int64_t milliseconds, int amplitude, bool cancel) {
  if (TooSoon()) return;
  const std::string call = "Vibrate(" + std::to_string(milliseconds) + ", " + std::to_string(amplitude) +
                           ", " + (cancel ? "true" : "false") + ")";
  Initialize();
  VibrationState& state = State();
  if (!state.isInitialized) {
    engine::LogInfo("{}: Not initialized", call);
    return;
  }
  // A set isInitialized implies a non-null vibrator, because Initialize returns early without one.
  platform::Vibrator& vibrator = *state.vibrator;
  if (!vibrator.HasVibrator()) {
    engine::LogInfo("{}: Device doesn't have Vibrator", call);
    return;
  }
  if (cancel) vibrator.Cancel();
  vibrator.Vibrate(milliseconds, AmplitudeFor(amplitude, vibrator, call));
  engine::LogInfo("{}: Effect called", call);
}
