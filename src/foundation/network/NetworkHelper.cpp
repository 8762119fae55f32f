/*
 * Builds GET and POST requests, hands them to the device's transport and turns its callback into
 * an answer that can be awaited. Send is the shared path: Get and Post only prepare a request for
 * it, and Request runs it in a task of its own and reports through a handler. Failures travel as
 * exceptions, which Request catches and passes on as its error.
 */
#include "foundation/network/NetworkHelper.h"

#include <memory>

#include "engine/Context.h"
#include "engine/core/Log.h"
#include "engine/time/Wait.h"
#include "foundation/ExceptionHelper.h"
#include "foundation/Exceptions.h"
#include "foundation/network/TimeCorrectionManager.h"

namespace {

// The answer as an awaited web request reports it: a failure is thrown.
platform::HttpResponse Checked(platform::HttpResponse response) {
  switch (response.kind) {
    case platform::HttpResultKind::TimedOut:
      throw TimeoutException("request timed out: " + response.error);
    case platform::HttpResultKind::Cancelled:
      throw OperationCanceledException("request cancelled");
    case platform::HttpResultKind::ConnectionFailed:
      throw WebRequestException("cannot connect: " + response.error);
    case platform::HttpResultKind::Ok:
      break;
  }
  // A 204 or 304 is returned as an answer here; Request is stricter and accepts 200 alone.
  if (response.status >= 400)
    throw WebRequestException(fmt::format("HTTP/1.1 {}", response.status), response.status);
  return response;
}

}  // namespace

platform::HttpRequest NetworkHelper::GetRequest(std::string_view urlPath, const ParamMap& params) {
  platform::HttpRequest request;
  request.method = platform::HttpMethod::Get;
  request.url = URLHelper::AssembleGetURLStr(urlPath, params);
  request.timeoutSeconds = kGetTimeoutSeconds;
  return request;
}

platform::HttpRequest NetworkHelper::PostRequest(std::string_view urlPath, const ParamMap& getParams,
                                                 const nlohmann::ordered_json& postParams) {
  platform::HttpRequest request;
  request.method = platform::HttpMethod::Post;
  request.url = URLHelper::AssembleGetURLStr(urlPath, getParams);
  // Bytes that are not valid UTF-8 are written as the replacement character; the default handler
  // of dump would throw on them.
  if (!postParams.empty())
    request.body = postParams.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  request.headers = {{"Content-Type", "application/json"}};
  request.timeoutSeconds = kPostTimeoutSeconds;
  return request;
}

engine::Task<platform::HttpResponse> NetworkHelper::Send(platform::HttpRequest request) {
  platform::HttpTransport* http = engine::Context::Current().Device().http;
  if (!http) throw WebRequestException("this device has no network");
  // Shared with the callback, which may come after this task was cancelled.
  auto answer = std::make_shared<std::optional<platform::HttpResponse>>();
  http->Send(std::move(request), [answer](const platform::HttpResponse& response) { *answer = response; });
  // Named, not a temporary of the co_await: GCC 12 destroys such temporaries twice.
  engine::Wait arrived = engine::WaitUntil([answer] { return answer->has_value(); });
  co_await arrived;
  co_return Checked(std::move(**answer));
}

engine::Task<platform::HttpResponse> NetworkHelper::Get(std::string_view urlPath, const ParamMap& params) {
  // Not a coroutine itself: the request is built before this returns, so `urlPath` and `params`
  // need not outlive the call.
  return Send(GetRequest(urlPath, params));
}

engine::Task<platform::HttpResponse> NetworkHelper::Post(std::string_view urlPath, const ParamMap& getParams,
                                                         const nlohmann::ordered_json& postParams) {
  return Send(PostRequest(urlPath, getParams, postParams));
}

void NetworkHelper::Request(std::string_view urlPath, const ParamMap& params,
                            CompletionHandler completionHandler, double timeoutSeconds) {
  platform::HttpRequest request = GetRequest(urlPath, params);
  // Takes the place of the 10 seconds GetRequest has set.
  request.timeoutSeconds = timeoutSeconds;
  // The lambda captures nothing and takes its values as parameters, because parameters are moved
  // into the coroutine's frame, while captures would be gone with the temporary lambda at the
  // first suspension.
  [](platform::HttpRequest request, CompletionHandler handler) -> engine::Task<void> {
    std::string text;
    std::exception_ptr error;
    try {
      const platform::HttpResponse response = co_await Send(std::move(request));
      if (response.status == 200)
        text = response.body;
      else
        error = std::make_exception_ptr(WebRequestException(fmt::format("HTTP/1.1 {}", response.status)));
    } catch (...) {
      error = std::current_exception();
    }
    // Called outside the try block, so an exception from the handler is not taken for a failed
    // request and the handler is not called a second time.
    if (handler) handler(text, error);
  }(std::move(request), std::move(completionHandler));
}

void NetworkHelper::StartTimeSync() {
  TimeCorrectionManager::Instance().Fetch();
}

void NetworkHelper::LogUnwrapFailure(const char* what) {
  engine::LogInfo("DataInResponse catch Exception:{}", what);
}
