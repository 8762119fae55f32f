#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/Context.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Task.h"
#include "engine/time/Wait.h"
#include "platform/Sdks.h"

// The outside SDKs of the running game; every member null when it has none.
inline const platform::Sdks& OutsideSdks() {
  static const platform::Sdks none;
  if (!engine::Context::HasCurrent()) return none;
  const platform::Sdks* sdks = engine::Context::Current().Device().sdks;
  return sdks ? *sdks : none;
}

// An SDK callback that runs on the main thread at the next tick: SDKs call back from their own
// threads, or from inside the very call, and game code must see neither.
//   push->SetTokenListener(OnMainThread<const std::string&>([](const std::string& token) {...}));
template <class... Args, class Callback>
std::function<void(Args...)> OnMainThread(Callback callback) {
  engine::Scheduler* scheduler = &engine::Context::Current().GetScheduler();
  return [scheduler, callback = std::move(callback)](Args... args) {
    scheduler->Post([callback, ... copies = std::decay_t<Args>(args)] { callback(copies...); });
  };
}

// Starts an SDK call that reports its result through a callback, and resumes on the main
// thread once the result is there.
template <class T>
engine::Task<T> AwaitSdk(std::function<void(std::function<void(T)>)> start) {
  auto result = std::make_shared<std::optional<T>>();
  start(OnMainThread<T>([result](T value) { *result = std::move(value); }));
  engine::Wait arrived = engine::WaitUntil([result] { return result->has_value(); });
  co_await arrived;
  co_return std::move(**result);
}

// The same for a call that only reports that it has finished.
inline engine::Task<void> AwaitSdkDone(std::function<void(std::function<void()>)> start) {
  auto done = std::make_shared<bool>(false);
  start(OnMainThread<>([done] { *done = true; }));
  engine::Wait finished = engine::WaitUntil([done] { return *done; });
  co_await finished;
}
