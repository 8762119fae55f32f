#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/network/RequestSignature.h"
#include "foundation/network/URLHelper.h"
#include "platform/HttpTransport.h"

// The game's backend as a handler of requests: answers every path the game asks, in process
// (the default) or behind a real server. It checks the request signature when it can and
// unpacks the event-log batches (a body with "Content-Encoding: gzip" is unpacked here; a
// server in front that already undid the encoding passes the request on without it). Safe to
// call from several threads at once.
class BackendServer {
 public:
  struct Options {
    // The signature the game sends; when it gives empty text nothing is checked.
    RequestSignature::Function sign;
    // The signature's "st" the server expects: the configuration's "jmo", or the default.
    int32_t jmo = 0;
    // The server's clock, milliseconds since 1970 UTC.
    std::function<int64_t()> now;
    // For the ids it issues.
    uint64_t seed = 1;
  };

  // One request as the server understood it.
  struct Seen {
    platform::HttpMethod method = platform::HttpMethod::Get;
    std::string path;
    // Keys and values decoded, in the order they came.
    ParamMap query;
    // A signature came and matched.
    bool signatureChecked = false;
    platform::HttpHeaders headers;
    std::string body;
  };

  explicit BackendServer(Options options);

  platform::HttpResponse Handle(const platform::HttpRequest& request);

  // The "data" of "/app_config"; {"shms": true} unless set.
  void SetAppConfig(nlohmann::ordered_json data);
  std::vector<Seen> Requests() const;
  // The latest event-log batches accepted (a hundred), unpacked.
  std::vector<nlohmann::ordered_json> LogBatches() const;
  // The latest push tokens stored (a hundred).
  std::vector<std::string> PushTokens() const;

  // "/path?a=1&b=2" or "https://host/path?..." into its path and decoded query.
  static std::pair<std::string, ParamMap> SplitUrl(std::string_view url);

 private:
  platform::HttpResponse Route(const Seen& seen);
  platform::HttpResponse IssueIds();
  platform::HttpResponse AcceptLogBatch(const Seen& seen);
  platform::HttpResponse AcceptPushToken(const std::string& body);
  // Nothing when the signature is absent, good or cannot be checked here (`checked` tells
  // which); else why it is refused.
  std::optional<std::string> SignatureProblem(const ParamMap& query, bool& checked) const;
  std::string NewId();

  Options options_;
  mutable std::mutex mutex_;
  std::mt19937_64 random_;
  nlohmann::ordered_json appConfig_ = {{"shms", true}};
  std::vector<Seen> seen_;
  std::vector<nlohmann::ordered_json> batches_;
  std::vector<std::string> tokens_;
};
