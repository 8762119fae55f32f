#pragma once
#include <functional>
#include <vector>

#include "platform/HttpCompletions.h"
#include "platform/HttpTransport.h"

namespace platform {

// Answers requests in process, through a handler: the built-in stand-in for the backend.
// The handler runs at the Poll() after Send(), never inside Send().
class LocalHttpTransport : public HttpTransport {
 public:
  using Handler = std::function<HttpResponse(const HttpRequest&)>;
  explicit LocalHttpTransport(Handler handler) : handler_(std::move(handler)) {}

  void Send(HttpRequest request, HttpCallback callback) override;
  void Poll() override;
  void CancelAll() override;

 private:
  struct Pending {
    HttpRequest request;
    HttpCallback callback;
  };
  Handler handler_;
  std::vector<Pending> pending_;
  HttpCompletions completions_;
};

}  // namespace platform
