#pragma once
#include <deque>

#include "platform/HttpTransport.h"

namespace platform {

// Finished requests waiting for their callbacks, which a transport runs from Poll().
class HttpCompletions {
 public:
  void Add(HttpCallback callback, HttpResponse response);
  // Turns everything not yet delivered into Cancelled.
  void CancelAll();
  // Runs the callbacks of what was waiting when it started; callbacks may add, send and cancel.
  void Deliver();

 private:
  struct Completion {
    HttpCallback callback;
    HttpResponse response;
  };
  std::deque<Completion> waiting_;
};

// The response of a request that was cancelled before it was answered.
HttpResponse CancelledResponse();

}  // namespace platform
