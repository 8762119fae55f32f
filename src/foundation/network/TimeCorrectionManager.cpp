/*
 * Asks the time endpoint for the backend's clock and keeps the offset that the timestamp getters
 * add to the device clock. All synchronisations run through Synchronise, either detached by Start
 * or awaited by the caller. A usable offset marks the time available and drops the retry; a
 * failure or an unusable payload marks it unavailable and arms a retry five seconds later. An HTTP
 * status other than 200 does neither.
 */
#include "foundation/network/TimeCorrectionManager.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/time/Timer.h"
#include "foundation/ExceptionHelper.h"
#include "foundation/device/BaseUtilities.h"
#include "foundation/network/NetworkHelper.h"

namespace {

using namespace std::chrono_literals;

// Offsets this large mean the reply cannot be trusted yet.
constexpr int64_t kTrustedDeltaMillis = 300000;

// The payload: a map of text to 64-bit integers; a member of any other type spoils it.
std::optional<int64_t> TimestampIn(const nlohmann::json& data) {
  if (!data.is_object()) return std::nullopt;
  for (const auto& [key, value] : data.items()) {
    if (!value.is_number_integer()) return std::nullopt;
  }
  const auto timestamp = data.find("timestamp");
  // A missing timestamp reads as 0, which Synchronise turns down just as it does nullopt; the two
  // differ only in the log line.
  return timestamp == data.end() ? 0 : timestamp->get<int64_t>();
}

}  // namespace

int64_t TimeCorrectionManager::CurrentServerTimestamp() const {
  return BaseUtilities::GetTimestampInMS() + static_cast<int64_t>(std::trunc(deltaMilliseconds));
}

int32_t TimeCorrectionManager::CurrentServerTimestampUnitSecond() const {
  return static_cast<int32_t>(CurrentServerTimestamp() / 1000);
}

void TimeCorrectionManager::FetchWithoutTry() {
  isTimeAvailable = false;
  Start(Origin::Caller);
}

void TimeCorrectionManager::Fetch() {
  Start(Origin::Caller);
}

engine::Task<void> TimeCorrectionManager::FetchServerTimeDeltaAsync() {
  return Synchronise(Origin::Caller);
}

void TimeCorrectionManager::Start(Origin origin) {
  // The lambda captures nothing on purpose: a coroutine copies its parameters into its frame,
  // while captures would die with the temporary lambda at the first suspension. Nobody awaits this
  // task, so an exception has to end here.
  [](TimeCorrectionManager* self, Origin origin) -> engine::Task<void> {
    try {
      co_await self->Synchronise(origin);
    } catch (...) {
      ExceptionHelper::Handle(std::current_exception());
    }
  }(this, origin);
}

engine::Task<void> TimeCorrectionManager::Synchronise(Origin origin) {
  try {
    const int64_t t0 = BaseUtilities::GetTimestampInMS();
    const platform::HttpResponse reply = co_await NetworkHelper::Get(URLHelper::TIME_SYNC);
    const int64_t t1 = BaseUtilities::GetTimestampInMS();
    if (reply.status != 200) co_return;  // answered without failing: nothing changes

    std::optional<nlohmann::json> data;
    const auto envelope = NetworkHelper::ParseResponse<nlohmann::json>(reply.body);
    // With status 8 `data` stays empty, so this run still reaches the failure path below and arms
    // the retry besides starting the extra synchronisation.
    if (envelope && envelope->Status == 1) {
      data = envelope->Data;
    } else if (envelope && envelope->Status == 8 && origin == Origin::Caller) {
      // A server that keeps answering 8 must not keep us asking: the sync it starts starts no other.
      Start(Origin::StatusEight);
    }
    const std::optional<int64_t> timestamp = data ? TimestampIn(*data) : std::nullopt;
    if (timestamp) engine::LogInfo("TIME SYNC FINISH!");
    if (timestamp && *timestamp > 0) {
      const int64_t delta = (*timestamp - t0) + (t1 - t0) / 2;
      // Stored before the size check, so an offset of 400000 already shifts the timestamps,
      // although the time stays unavailable and the retry is armed.
      deltaMilliseconds = static_cast<double>(delta);
      if (std::llabs(delta) < kTrustedDeltaMillis) {
        isTimeAvailable = true;
        TryDestroyRetryCycle();
        co_return;
      }
    }
    isTimeAvailable = false;
    TryBuildRetryCycle();
  } catch (...) {
    isTimeAvailable = false;
    TryBuildRetryCycle();
    ExceptionHelper::Handle(std::current_exception());
  }
}

void TimeCorrectionManager::TryBuildRetryCycle() {
  if (retryDisposable) return;
  retryDisposable = engine::After(5s).Do([this] {
    if (!isTimeAvailable) FetchWithoutTry();
  });
}

void TimeCorrectionManager::TryDestroyRetryCycle() {
  if (retryDisposable) retryDisposable->Cancel();
  // Cancelling alone would leave the optional filled, and TryBuildRetryCycle would then arm
  // nothing at the next failure.
  retryDisposable.reset();
}
