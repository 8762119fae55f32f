#include "platform/HttpCompletions.h"

namespace platform {

HttpResponse CancelledResponse() {
  HttpResponse response;
  response.kind = HttpResultKind::Cancelled;
  response.error = "cancelled";
  return response;
}

void HttpCompletions::Add(HttpCallback callback, HttpResponse response) {
  waiting_.push_back({std::move(callback), std::move(response)});
}

void HttpCompletions::CancelAll() {
  for (Completion& completion : waiting_) completion.response = CancelledResponse();
}

void HttpCompletions::Deliver() {
  // Only what waited at the start: a request sent from a callback is answered next time.
  for (std::size_t count = waiting_.size(); count > 0 && !waiting_.empty(); --count) {
    Completion completion = std::move(waiting_.front());
    waiting_.pop_front();
    if (completion.callback) completion.callback(completion.response);
  }
}

}  // namespace platform
