/*
 * Answers requests in-process: Send() only queues, and Poll() runs handler_ on each request, then
 * delivers the answers.
 */
#include "platform/LocalHttpTransport.h"

namespace platform {

void LocalHttpTransport::Send(HttpRequest request, HttpCallback callback) {
  pending_.push_back({std::move(request), std::move(callback)});
}

void LocalHttpTransport::Poll() {
  // The queue is emptied first, so a Send() during the loop waits for the next Poll().
  for (Pending& pending : std::exchange(pending_, {})) {
    completions_.Add(std::move(pending.callback), handler_(pending.request));
  }
  completions_.Deliver();
}

void LocalHttpTransport::CancelAll() {
  for (Pending& pending : std::exchange(pending_, {})) {
    completions_.Add(std::move(pending.callback), CancelledResponse());
  }
  // Covers answers already made but not delivered.
  completions_.CancelAll();
}

}  // namespace platform
