/*
 * Answers the game's HTTP requests in memory. A request enters through Handle, which splits the
 * URL, checks the signature, records the request and lets Route pick the answer by path and
 * method. Answers share a JSON envelope whose "status" is 1 for success and 0 for refusal, except
 * for the empty reply to a log batch. The private methods touch the shared state without locking
 * because Handle already holds the mutex; SetAppConfig and the accessors lock for themselves.
 */
#include "services/backend/BackendServer.h"

#include <charconv>

#include <fmt/format.h>

#include "foundation/JsonInt32.h"
#include "foundation/network/PercentEncoding.h"
#include "platform/Crypto.h"

namespace {

using Json = nlohmann::ordered_json;

// The requests kept for looking back at; older ones are forgotten.
constexpr std::size_t kSeenLimit = 1000;
// The same for event-log batches and push tokens, which come on for as long as the game runs.
constexpr std::size_t kBatchLimit = 100;

// The front is the oldest entry, so with 100 kept the 101st pushes out the first. The caller must
// hold the mutex.
template <class T>
void KeepLatest(std::vector<T>& kept, T value) {
  if (kept.size() >= kBatchLimit) kept.erase(kept.begin());
  kept.push_back(std::move(value));
}

platform::HttpResponse Reply(int status, const Json& body) {
  platform::HttpResponse response;
  response.status = status;
  response.body = body.is_null() ? std::string() : body.dump();
  response.headers = {{"Content-Type", "application/json"}};
  return response;
}

// Null data leaves the key out, giving {"status":1}, while an empty object is still sent as
// "data":{}.
platform::HttpResponse Success(Json data) {
  Json body{{"status", 1}};
  if (!data.is_null()) body["data"] = std::move(data);
  return Reply(200, body);
}

platform::HttpResponse Refusal(int status, std::string_view message) {
  return Reply(status, Json{{"status", 0}, {"message", message}});
}

}  // namespace

BackendServer::BackendServer(Options options) : options_(std::move(options)), random_(options_.seed) {}

std::pair<std::string, ParamMap> BackendServer::SplitUrl(std::string_view url) {
  if (const auto scheme = url.find("://"); scheme != std::string_view::npos) {
    const auto path = url.find('/', scheme + 3);
    url = path == std::string_view::npos ? std::string_view() : url.substr(path);
  }
  const auto question = url.find('?');
  std::pair<std::string, ParamMap> split{PercentDecode(url.substr(0, question)), {}};
  std::string_view query = question == std::string_view::npos ? std::string_view() : url.substr(question + 1);
  // Takes one pair per round. For "a=1&b=2" the first round removes four characters, the pair and
  // its "&"; the last pair has no "&" after it, so the removal is capped at what is left. Decoding
  // comes after the cut, so an encoded "&" or "=" stays inside its key or value.
  while (!query.empty()) {
    const std::string_view pair = query.substr(0, query.find('&'));
    const auto equals = pair.find('=');
    split.second[PercentDecode(pair.substr(0, equals))] =
        equals == std::string_view::npos ? std::string() : PercentDecode(pair.substr(equals + 1));
    query.remove_prefix(std::min(query.size(), pair.size() + 1));
  }
  return split;
}

platform::HttpResponse BackendServer::Handle(const platform::HttpRequest& request) {
  // Held until the reply is ready, and one thread cannot lock a std::mutex twice: the sign and now
  // functions must not call back into Handle or the other locking methods.
  std::lock_guard lock(mutex_);
  Seen seen;
  seen.method = request.method;
  std::tie(seen.path, seen.query) = SplitUrl(request.url);
  seen.headers = request.headers;
  seen.body = request.body;
  const std::optional<std::string> problem = SignatureProblem(seen.query, seen.signatureChecked);
  if (seen_.size() >= kSeenLimit) seen_.erase(seen_.begin());
  // Recorded before the refusal, so Requests() also shows requests turned away with 403.
  seen_.push_back(seen);
  if (problem) return Refusal(403, *problem);
  return Route(seen);
}

platform::HttpResponse BackendServer::Route(const Seen& seen) {
  const bool get = seen.method == platform::HttpMethod::Get;
  const std::string& path = seen.path;
  if (path == URLHelper::UDID && get) return IssueIds();
  if (path == URLHelper::TIME_SYNC && get) return Success({{"timestamp", options_.now ? options_.now() : 0}});
  if (path == URLHelper::APP_CONFIG && get) return Success(appConfig_);
  // Nothing to store: the game keeps the configuration it ships with.
  if (path == URLHelper::ADS_CONFIG && get) return Success(Json::object());
  // No alert to show.
  if (path == URLHelper::COMMON_PROMPT && get) return Success(nullptr);
  if (path == URLHelper::APP_LOG && !get) return AcceptLogBatch(seen);
  if (path == URLHelper::PUSH_TOKEN && !get) return AcceptPushToken(seen.body);
  // Getting here with a known path means that only the method was wrong, which gives 405 instead
  // of 404. A new path belongs in this list as well as above.
  for (const char* known :
       {URLHelper::UDID, URLHelper::TIME_SYNC, URLHelper::APP_CONFIG, URLHelper::ADS_CONFIG,
        URLHelper::COMMON_PROMPT, URLHelper::APP_LOG, URLHelper::PUSH_TOKEN}) {
    if (path == known) return Refusal(405, "method not allowed");
  }
  return Refusal(404, "no such path");
}

std::string BackendServer::NewId() {
  return fmt::format("{:016x}{:016x}", random_(), random_());
}

platform::HttpResponse BackendServer::IssueIds() {
  Json data;
  data["unique_device_id"] = NewId();
  data["auid"] = NewId();
  data["shms"] = true;
  data["gdpr"] = false;
  return Success(std::move(data));
}

platform::HttpResponse BackendServer::AcceptLogBatch(const Seen& seen) {
  const bool gzip = platform::FindHeader(seen.headers, "Content-Encoding") == "gzip";
  const std::optional<std::string> json = gzip ? platform::Crypto::GzipDecompress(seen.body) : seen.body;
  if (!json) return Refusal(400, "the body is not gzip");
  Json batch = Json::parse(*json, nullptr, false);
  // The order matters: contains() comes before [], which on a missing key would add a null entry
  // to this mutable object.
  if (batch.is_discarded() || !batch.is_object() || !batch.contains("data") || !batch["data"].is_array() ||
      !batch.contains("header") || !batch["header"].is_object())
    return Refusal(400, "expected {\"data\": [...], \"header\": {...}}");
  KeepLatest(batches_, std::move(batch));
  return Reply(200, nullptr);
}

platform::HttpResponse BackendServer::AcceptPushToken(const std::string& body) {
  const Json json = Json::parse(body, nullptr, false);
  if (json.is_discarded() || !json.is_object() || !json.contains("token") || !json["token"].is_string())
    return Refusal(400, "expected {\"token\": \"...\"}");
  KeepLatest(tokens_, json["token"].get<std::string>());
  return Success(nullptr);
}

// Recomputes the signature from the request's own salt, "ts" and "unique_device_id" and compares
// the texts. Without "jms" or a sign function the request passes with `checked` false; a "jms"
// whose salt or "ts" cannot be read is refused.
std::optional<std::string> BackendServer::SignatureProblem(const ParamMap& query, bool& checked) const {
  checked = false;
  const auto jms = query.find("jms");
  if (jms == query.end() || !options_.sign) return std::nullopt;
  const std::optional<uint32_t> salt = RequestSignature::SaltOf(jms->second);
  const auto ts = query.find("ts");
  int64_t t = 0;
  if (!salt || ts == query.end() ||
      std::from_chars(ts->second.data(), ts->second.data() + ts->second.size(), t).ec != std::errc())
    return "the signature cannot be read";
  const auto udid = query.find("unique_device_id");
  const std::string u = udid == query.end() ? std::string() : udid->second;
  // The client signs with the "jmo" it was served, or with the default before that.
  std::vector<int64_t> accepted{options_.jmo};
  if (const auto served = appConfig_.find("jmo"); served != appConfig_.end())
    if (const auto jmo = JsonInt32(*served)) accepted.push_back(*jmo);
  // One match is enough: with options_.jmo 5 and a served "jmo" of 9, signatures made with 5 or 9
  // pass, and one made with 7 does not.
  for (const int64_t st : accepted) {
    const std::string expected = options_.sign(*salt, u, RequestSignature::LengthOf(u), t, st);
    if (expected.empty()) return std::nullopt;  // no secret here: nothing to check against
    if (expected == jms->second) {
      checked = true;
      return std::nullopt;
    }
  }
  return "the signature does not match";
}

// Counts from the next request on, both for the configuration served and for the "jmo" that
// signatures may use.
void BackendServer::SetAppConfig(Json data) {
  std::lock_guard lock(mutex_);
  appConfig_ = std::move(data);
}

std::vector<BackendServer::Seen> BackendServer::Requests() const {
  std::lock_guard lock(mutex_);
  return seen_;
}

std::vector<Json> BackendServer::LogBatches() const {
  std::lock_guard lock(mutex_);
  return batches_;
}

std::vector<std::string> BackendServer::PushTokens() const {
  std::lock_guard lock(mutex_);
  return tokens_;
}
