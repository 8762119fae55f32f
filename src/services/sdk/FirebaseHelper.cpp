/*
 * Runs one dependency check of the backend SDK per engine context and keeps the outcome there for
 * others to read. Init starts Check without waiting for it; WaitInitFinish polls the shared state
 * until the check ends, with or without success. Where the game has no backend SDK, the check
 * still finishes and availability stays false.
 */
#include "services/sdk/FirebaseHelper.h"

#include "engine/Context.h"
#include "engine/time/Wait.h"
#include "foundation/ExceptionHelper.h"
#include "platform/BackendSdk.h"
#include "services/sdk/SdkCallback.h"

namespace {

struct FirebaseState {
  bool initing = false;
  bool initFinish = false;
  bool isAvailable = false;
};

FirebaseState& State() {
  return engine::Context::Current().Single<FirebaseState>();
}

}  // namespace

void FirebaseHelper::Init() {
  const FirebaseState& state = State();
  if (state.initing || state.initFinish) return;
  Check();
}

engine::Task<void> FirebaseHelper::Check() {
  State().initing = true;
  std::exception_ptr failure;
  try {
    using Status = platform::BackendSdk::DependencyStatus;
    platform::BackendSdk* sdk = OutsideSdks().backend;
    if (sdk) {
      engine::Task<Status> check = AwaitSdk<Status>([sdk](auto done) { sdk->CheckAndFixDependencies(done); });
      const Status status = co_await check;
      State().isAvailable = status == Status::Available;
    }
  } catch (const engine::TaskCancelled&) {
    throw;
  } catch (...) {
    failure = std::current_exception();
  }
  FirebaseState& state = State();
  state.initFinish = true;
  state.initing = false;
  // Reported only after the flags are set, so a check that threw still releases the waiters, with
  // isAvailable left false.
  if (failure) ExceptionHelper::Handle(failure);
}

engine::Task<void> FirebaseHelper::WaitInitFinish() {
  engine::Wait finished = engine::WaitUntil([] { return State().initFinish; });
  co_await finished;
}

bool FirebaseHelper::IsAvailable() {
  return State().isAvailable;
}

bool FirebaseHelper::IsInitFinish() {
  return State().initFinish;
}
