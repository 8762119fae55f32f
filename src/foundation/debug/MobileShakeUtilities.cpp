/*
 * Follows a smoothed acceleration and calls the listeners on each update whose reading strays far
 * enough from it, so one long shake can call them many times. OnStart has to run before OnUpdate,
 * as it prepares the filter and the threshold.
 */
#include "foundation/debug/MobileShakeUtilities.h"

#include <algorithm>

#include "engine/input/Input.h"

void MobileShakeUtilities::AddShakeListener(const void* owner, Listener listener) {
  if (listener) shakeListeners_.push_back({owner, std::move(listener)});
}

void MobileShakeUtilities::RemoveShakeListener(const void* owner) {
  const auto found = std::find_if(shakeListeners_.begin(), shakeListeners_.end(),
                                  [owner](const Entry& e) { return e.owner == owner; });
  if (found != shakeListeners_.end()) shakeListeners_.erase(found);
}

void MobileShakeUtilities::OnStart() {
  // Squared so that OnUpdate can compare squared lengths without a root: 2 becomes 4, and the
  // field holds the squared value from then on.
  shakeDetectionThreshold *= shakeDetectionThreshold;
  // With the default values this is (1/60)/1, so each update moves the smoothed value about 1.7%
  // of the way to the new reading.
  lowPassFilterFactor_ = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
  // Starting from the current reading keeps a phone at rest from looking like a jump away from
  // zero.
  lowPassValue_ = Ctx().GetInput().Acceleration();
}

void MobileShakeUtilities::OnUpdate(float) {
  const engine::Vec3 acceleration = Ctx().GetInput().Acceleration();
  lowPassValue_ += (acceleration - lowPassValue_) * std::clamp(lowPassFilterFactor_, 0.f, 1.f);
  const engine::Vec3 delta = acceleration - lowPassValue_;
  if (glm::dot(delta, delta) < shakeDetectionThreshold) return;
  // Listeners may add or remove others while they are called.
  const std::vector<Entry> snapshot = shakeListeners_;
  for (const Entry& e : snapshot) e.listener();
}
