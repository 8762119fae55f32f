#pragma once
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/time/Task.h"
#include "foundation/network/Response.h"
#include "foundation/network/URLHelper.h"
#include "platform/HttpTransport.h"

// Builds the backend's requests, sends them without blocking a frame and unwraps replies.
//   const platform::HttpResponse reply = co_await NetworkHelper::Get(URLHelper::TIME_SYNC);
//   auto data = NetworkHelper::DataInResponse<nlohmann::json>(reply.body);
class NetworkHelper {
 public:
  static constexpr double kGetTimeoutSeconds = 10;
  static constexpr double kPostTimeoutSeconds = 15;

  // A GET of AssembleGetURLStr(urlPath, params), 10 s time-out.
  static platform::HttpRequest GetRequest(std::string_view urlPath, const ParamMap& params = {});
  // A POST to AssembleGetURLStr(urlPath, getParams) whose body is the compact JSON of
  // `postParams` in its order, or nothing at all when it has no member; "Content-Type"
  // "application/json", 15 s time-out.
  static platform::HttpRequest PostRequest(std::string_view urlPath, const ParamMap& getParams,
                                           const nlohmann::ordered_json& postParams);

  // Sends a prepared request and resumes, in a later frame, with its answer. Throws
  // WebRequestException for no connection or an error status (400 and above),
  // TimeoutException and OperationCanceledException; any other status is an answer.
  static engine::Task<platform::HttpResponse> Send(platform::HttpRequest request);
  static engine::Task<platform::HttpResponse> Get(std::string_view urlPath, const ParamMap& params = {});
  static engine::Task<platform::HttpResponse> Post(std::string_view urlPath, const ParamMap& getParams,
                                                   const nlohmann::ordered_json& postParams);

  // The "data" of a reply whose status is 1. Status 8 starts a server-time synchronisation;
  // it, any other status, no data, and a text that does not parse as Response<T> give
  // nothing. Never throws.
  template <class T>
  static std::optional<T> DataInResponse(std::string_view text) {
    std::optional<Response<T>> response = ParseResponse<T>(text);
    if (response && response->Status == 1) return std::move(response->Data);
    if (response && response->Status == 8) StartTimeSync();
    return std::nullopt;
  }
  // The same for a finished request: nothing unless it was answered with status 200.
  template <class T>
  static std::optional<T> DataInResponse(const platform::HttpResponse& finished) {
    if (finished.kind != platform::HttpResultKind::Ok || finished.status != 200) return std::nullopt;
    return DataInResponse<T>(finished.body);
  }

  // The envelope alone, without acting on its status; nothing (and a debug line) for a text
  // that does not parse as Response<T>.
  template <class T>
  static std::optional<Response<T>> ParseResponse(std::string_view text) {
    try {
      return Response<T>::Parse(text);
    } catch (const std::exception& e) {
      LogUnwrapFailure(e.what());
      return std::nullopt;
    }
  }

  // A GET nobody awaits: the handler gets (reply text, nothing) for a 200 answer, and
  // (empty text, the failure) for anything else.
  using CompletionHandler = std::function<void(const std::string& text, std::exception_ptr error)>;
  static void Request(std::string_view urlPath, const ParamMap& params, CompletionHandler completionHandler,
                      double timeoutSeconds);

 private:
  static void StartTimeSync();
  static void LogUnwrapFailure(const char* what);
};
