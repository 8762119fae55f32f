#pragma once
#include <optional>
#include <string>

#include "engine/time/Task.h"
#include "foundation/network/NetworkHelper.h"

namespace brisktor_test {

// What a request sent from a task ended with, to look at after the frames.
struct RequestOutcome {
  bool done = false;
  std::optional<platform::HttpResponse> response;
  std::string error;
};

// Sends `request` as game code does, awaiting it in a task.
inline engine::Task<void> SendInTask(platform::HttpRequest request, RequestOutcome& outcome) {
  try {
    outcome.response = co_await NetworkHelper::Send(std::move(request));
  } catch (const std::exception& e) {
    outcome.error = e.what();
  }
  outcome.done = true;
}

}  // namespace brisktor_test
