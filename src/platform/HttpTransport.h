#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Headers in the order they are sent or arrived; a name may repeat.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The first header of that name, compared without case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

enum class HttpMethod { Get, Post };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  HttpHeaders headers;
  // Raw bytes; sent with POST only.
  std::string body;
  // Whole request, connecting included. None waits as long as it takes.
  std::optional<double> timeoutSeconds;

  std::optional<std::string> Header(std::string_view name) const { return FindHeader(headers, name); }
};

enum class HttpResultKind {
  Ok,                // an answer arrived, whatever its status
  ConnectionFailed,  // no answer: refused, unreachable, bad certificate, not allowed
  TimedOut,
  Cancelled,
};

struct HttpResponse {
  HttpResultKind kind = HttpResultKind::Ok;
  int status = 0;
  std::string body;
  HttpHeaders headers;
  // Why there was no answer, for the log.
  std::string error;

  std::optional<std::string> Header(std::string_view name) const { return FindHeader(headers, name); }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

// Sends requests without ever blocking a frame. Callbacks run only inside Poll(), on the
// thread that polls (the main one), never inside Send(); they may send and cancel freely.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual void Send(HttpRequest request, HttpCallback callback) = 0;
  // Moves transfers on and delivers what has finished. Called once a frame.
  virtual void Poll() = 0;
  // Every request not yet delivered ends as Cancelled, delivered at the next Poll().
  virtual void CancelAll() = 0;
};

}  // namespace platform
