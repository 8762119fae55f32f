#pragma once
#include <cstdint>

#include "engine/time/Task.h"
#include "engine/time/TimerHandle.h"
#include "foundation/Singleton.h"

// The offset between the device clock and the backend's, so that times sent to the backend
// do not depend on a wrong device clock. Starts at 0 every launch and is never stored.
class TimeCorrectionManager : public Singleton<TimeCorrectionManager> {
 public:
  // The device clock plus the offset, milliseconds and whole seconds since 1970 UTC.
  int64_t CurrentServerTimestamp() const;
  int32_t CurrentServerTimestampUnitSecond() const;

  // Marks the time unavailable and synchronises, without waiting (start-up, the retry).
  void FetchWithoutTry();
  // Synchronises without waiting; a reply with status 8 asks for it.
  void Fetch();
  // One synchronisation with the time endpoint.
  engine::Task<void> FetchServerTimeDeltaAsync();

  bool IsTimeAvailable() const { return true; }
  double DeltaMilliseconds() const { return deltaMilliseconds; }

 private:
  enum class Origin { Caller, StatusEight };
  engine::Task<void> Synchronise(Origin origin);
  void Start(Origin origin);
  void TryBuildRetryCycle();
  void TryDestroyRetryCycle();

  double deltaMilliseconds = 0;
  bool isTimeAvailable = false;
  // Held from the first failure until a success, so each failure streak gets one retry.
  std::optional<engine::TimerHandle> retryDisposable;
};
