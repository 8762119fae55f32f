#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/core/Log.h"
#include "engine/time/Task.h"
#include "foundation/settings/OperatorSettings.h"
#include "platform/DesktopAndroidBridge.h"
#include "platform/DeviceFacts.h"
#include "platform/LocalHttpTransport.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"

namespace brisktor_test {

// A running context whose backend is a script: each request is kept and answered by
// `answer`, at the frame after it was sent. The device clock moves with the frames.
class BackendTest : public ::testing::Test {
 protected:
  static constexpr int64_t kStart = 1'767'225'600'000;  // 2026-01-01 UTC
  static constexpr int64_t kFrameMillis = 16;

  BackendTest() {
    facts.model = "Pixel Slate";
    facts.operatingSystem = "Linux 6.1";
    facts.locales = {"ja-JP", "en-US"};
    device.clock = &clock;
    device.preferences = &preferences;
    device.http = &http;
    device.facts = &facts;
    android = std::make_unique<platform::DesktopAndroidBridge>(facts, ::testing::TempDir() + "android.jsonl");
    device.android = android.get();
    context = std::make_unique<engine::Context>(device, engine::ContextOptions{});
    OperatorSettings::Install(settings);
  }

  // A new run on the same device, with `settings`.
  void Relaunch() {
    context.reset();
    context = std::make_unique<engine::Context>(device, engine::ContextOptions{});
    OperatorSettings::Install(settings);
  }

  static platform::HttpResponse Reply(int status, std::string body) {
    platform::HttpResponse response;
    response.status = status;
    response.body = std::move(body);
    return response;
  }
  static platform::HttpResponse Failure(platform::HttpResultKind kind) {
    platform::HttpResponse response;
    response.kind = kind;
    response.error = "scripted failure";
    return response;
  }

  // One frame as the app runs it: answers first, then the frame.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(std::chrono::milliseconds(kFrameMillis));
      http.Poll();
      context->Frame(1 / 60.f);
    }
  }
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

  // Awaits a task from another, as game code does, frame by frame; gives its value or
  // throws its error.
  template <class T>
  T Await(engine::Task<T> task, int maxFrames = 600) {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
    auto awaiter = [](engine::Task<T> inner, std::optional<T>& value, std::exception_ptr& error,
                      bool& done) -> engine::Task<void> {
      try {
        value.emplace(co_await inner);
      } catch (...) {
        error = std::current_exception();
      }
      done = true;
    };
    engine::Task<void> outer = awaiter(std::move(task), value, error, done);
    for (int i = 0; i < maxFrames && !done; ++i) Frames(1);
    if (error) std::rethrow_exception(error);
    if (!done) throw std::runtime_error("the task did not finish");
    return std::move(*value);
  }

  const std::vector<std::string>& Errors() const { return context->GetLog().Errors(); }

  int CountPath(std::string_view path) const {
    int count = 0;
    for (const auto& request : requests) count += request.url.find(path) != std::string::npos;
    return count;
  }

  OperatorSettings settings;
  platform::ManualClock clock{kStart};
  platform::MemoryPreferenceStore preferences;
  platform::DeviceFacts facts;
  std::vector<platform::HttpRequest> requests;
  std::function<platform::HttpResponse(const platform::HttpRequest&)> answer =
      [](const platform::HttpRequest&) { return Reply(200, R"({"status":1})"); };
  platform::LocalHttpTransport http{[this](const platform::HttpRequest& request) {
    requests.push_back(request);
    return answer(request);
  }};
  std::unique_ptr<platform::DesktopAndroidBridge> android;
  platform::Platform device;
  std::unique_ptr<engine::Context> context;
};

}  // namespace brisktor_test
