#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/SingletonMono.h"

// Calls its listeners when the phone is shaken: when the acceleration jumps away from its
// smoothed value by more than the threshold.
class MobileShakeUtilities : public SingletonMono<MobileShakeUtilities> {
 public:
  static constexpr const char* kFullTypeName = "TRVX.Utility.MobileShakeUtilities";
  using Listener = std::function<void()>;

  float accelerometerUpdateInterval = 1.f / 60;
  float lowPassKernelWidthInSeconds = 1;
  float shakeDetectionThreshold = 2;

  // Listeners are kept by who added them; one added twice is called twice. A missing
  // listener is ignored.
  void AddShakeListener(const void* owner, Listener listener);
  // Removes the owner's earliest listener, when it has one.
  void RemoveShakeListener(const void* owner);

  void OnStart() override;
  void OnUpdate(float dt) override;

 private:
  struct Entry {
    const void* owner;
    Listener listener;
  };
  std::vector<Entry> shakeListeners_;
  float lowPassFilterFactor_ = 0;
  engine::Vec3 lowPassValue_{0};
};
