#include "services/sdk/CrashlyticsHelper.h"

#include "engine/Context.h"
#include "engine/core/Log.h"
#include "foundation/ExceptionHelper.h"
#include "platform/CrashReporter.h"
#include "services/identity/UDIDManager.h"
#include "services/sdk/FirebaseHelper.h"
#include "services/sdk/SdkCallback.h"

namespace {

struct CrashlyticsState {
  bool isAvailable = false;
};

CrashlyticsState& State() {
  return engine::Context::Current().Single<CrashlyticsState>();
}

engine::Task<void> SetUserIdWhenReady() {
  try {
    FirebaseHelper::Init();
    engine::Task<void> ready = FirebaseHelper::WaitInitFinish();
    co_await ready;
    platform::CrashReporter* reporter = OutsideSdks().crashReporter;
    // On the first launch the device id usually arrives later: the run keeps an empty one.
    if (FirebaseHelper::IsAvailable() && reporter) reporter->SetUserId(UDIDManager::UDID());
  } catch (const engine::TaskCancelled&) {
    throw;
  } catch (const std::exception& e) {
    engine::LogInfo("CrashlyticsHelper.Init: {}", e.what());
  }
}

// Runs a crash-reporter call when reports are on; its failure goes to the debug log only.
template <class Call>
void Report(Call call) {
  if (!State().isAvailable) return;
  platform::CrashReporter* reporter = OutsideSdks().crashReporter;
  if (!reporter) return;
  try {
    call(*reporter);
  } catch (const std::exception& e) {
    engine::LogInfo("CrashlyticsHelper: {}", e.what());
  }
}

}  // namespace

void CrashlyticsHelper::Init() {
  ExceptionHelper::SetReporter([](const std::string& what) {
    // Kept in the run's log as well, where a developer looks first.
    engine::LogError("unexpected exception: {}", what);
    LogNonFatalCrash(what);
  });
  SetUserIdWhenReady();
}

void CrashlyticsHelper::Log(std::string_view message) {
  Report([message](platform::CrashReporter& reporter) { reporter.Log(message); });
}

void CrashlyticsHelper::LogNonFatalCrash(std::string_view what) {
  Report([what](platform::CrashReporter& reporter) { reporter.RecordNonFatal(what); });
}

void CrashlyticsHelper::SetAvailable() {
  State().isAvailable = true;
}

bool CrashlyticsHelper::IsAvailable() {
  return State().isAvailable;
}
