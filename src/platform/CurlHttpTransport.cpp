/*
 * Runs HTTP requests on one libcurl multi handle, with a heap-allocated Transfer for each request
 * that is under way. Send checks the URL, sets up an easy handle and joins it to the multi handle;
 * Poll moves the transfers on, and Finish turns each ended one into an HttpResponse. Results,
 * refusals and cancellations reach their callbacks through completions_, so Send itself doesn't
 * call back. An easy handle has to leave the multi handle before its Transfer is destroyed, and
 * the teardown paths keep that order.
 */
#include "platform/CurlHttpTransport.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include <fmt/format.h>

namespace platform {

// Owns what libcurl points into while a request runs: the body, the header list, the error buffer
// and the response being filled. It lives behind a unique_ptr, so its address stays the same when
// transfers_ grows.
struct CurlHttpTransport::Transfer {
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  HttpRequest request;
  HttpCallback callback;
  HttpResponse response;
  char error[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The handle goes first because it still refers to the header list. Both calls accept null,
    // which covers a Transfer whose handle was never made.
    curl_easy_cleanup(easy);
    curl_slist_free_all(headerList);
  }
};

namespace {

CURLM* Multi(void* multi) {
  return static_cast<CURLM*>(multi);
}

void StartCurl() {
  static std::once_flag once;
  // If the start fails, the exception leaves the flag unset, so the next transport constructed
  // tries again.
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      throw std::runtime_error("libcurl would not start");
  });
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because a string_view has no terminator to stop the comparison.
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string_view TrimSpace(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() &&
         (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
    text.remove_suffix(1);
  }
  return text;
}

size_t CollectBody(char* data, size_t size, size_t count, void* user) {
  static_cast<HttpResponse*>(user)->body.append(data, size * count);
  // Returning any other count would make libcurl abort the transfer as a write error.
  return size * count;
}

// One header line at a time; a new status line (after a 100 Continue) starts the list again.
size_t CollectHeader(char* data, size_t size, size_t count, void* user) {
  auto& headers = static_cast<HttpResponse*>(user)->headers;
  // The data isn't null-terminated, so the length must come from size * count.
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    headers.clear();
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    headers.emplace_back(TrimSpace(line.substr(0, colon)), TrimSpace(line.substr(colon + 1)));
  }
  return size * count;
}

struct UrlFree {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// Why a URL may not be fetched, or nothing when it may.
std::optional<std::string> RefusalOf(const std::string& url) {
  const std::unique_ptr<CURLU, UrlFree> parsed(curl_url());
  // With no flags set, libcurl doesn't guess a scheme, so "example.com/a" is refused here.
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
    return fmt::format("not a URL: {}", url);
  }
  char* scheme = nullptr;
  char* host = nullptr;
  curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0);
  curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0);
  // Copied before curl_free releases the originals; a part that could not be read stays null and
  // becomes an empty text.
  const std::string schemeText = scheme ? scheme : "";
  const std::string hostText = host ? host : "";
  curl_free(scheme);
  curl_free(host);
  if (EqualsNoCase(schemeText, "https")) return std::nullopt;
  if (!EqualsNoCase(schemeText, "http"))
    return fmt::format("only http and https are spoken, not {}", schemeText);
  if (IsLoopbackHost(hostText)) return std::nullopt;
  return fmt::format("plain http is allowed only to this machine, not to {}", hostText);
}

HttpResponse ConnectionFailure(std::string error) {
  HttpResponse response;
  response.kind = HttpResultKind::ConnectionFailed;
  response.error = std::move(error);
  return response;
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
  if (EqualsNoCase(host, "localhost")) return true;
  // A URL carries an IPv6 host in brackets, which inet_pton doesn't accept: "[::1]" has 5
  // characters, and the middle 3 give "::1".
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  const std::string text(host);
  in_addr v4{};
  if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  return inet_pton(AF_INET6, text.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

CurlHttpTransport::CurlHttpTransport(std::filesystem::path trustedCertificates)
    : trustedCertificates_(trustedCertificates.string()) {
  StartCurl();
  multi_ = curl_multi_init();
  if (!multi_) throw std::runtime_error("libcurl could not make a transfer set");
}

CurlHttpTransport::~CurlHttpTransport() {
  // Detach each handle, then destroy the transfers, then the multi handle, the order libcurl asks
  // for.
  for (auto& transfer : transfers_) curl_multi_remove_handle(Multi(multi_), transfer->easy);
  transfers_.clear();
  curl_multi_cleanup(Multi(multi_));
}

void CurlHttpTransport::Send(HttpRequest request, HttpCallback callback) {
  if (auto refusal = RefusalOf(request.url)) {
    completions_.Add(std::move(callback), ConnectionFailure(std::move(*refusal)));
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  transfer->callback = std::move(callback);
  // Options are set from the moved-in request, not the parameter, because libcurl keeps a pointer
  // to the body.
  const HttpRequest& r = transfer->request;
  CURL* easy = transfer->easy = curl_easy_init();
  if (!easy) {
    completions_.Add(std::move(transfer->callback), ConnectionFailure("libcurl could not make a transfer"));
    return;
  }
  curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!trustedCertificates_.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, trustedCertificates_.c_str());
    // Clears the default certificate directory too; otherwise the system's authorities could still
    // be accepted beside the given bundle.
    curl_easy_setopt(easy, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }
  // Keeps libcurl from using signals for time-outs, which would affect the whole process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  // Lets Poll get from a finished easy handle back to its Transfer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, CollectBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->response);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, CollectHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer->response);
  // Seconds are rounded to milliseconds: 2.5 gives 2500, while 0.0002 rounds to 0 and is raised to
  // 1.
  if (r.timeoutSeconds) {
    // Zero would mean "never" to libcurl; a time-out asked for is at least a millisecond.
    const long millis = std::max(1L, std::lround(*r.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, millis);
  }
  if (r.method == HttpMethod::Post) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // POSTFIELDS doesn't copy the body, and the explicit size lets it hold zero bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
  }
  bool expectGiven = false;
  for (const auto& [name, value] : r.headers) {
    expectGiven |= EqualsNoCase(name, "Expect");
    // The append copies the text, so the temporary string may go at once.
    transfer->headerList =
        curl_slist_append(transfer->headerList, fmt::format("{}: {}", name, value).c_str());
  }
  // Without this, a large POST waits a second for a "100 Continue" most servers never send.
  if (!expectGiven) transfer->headerList = curl_slist_append(transfer->headerList, "Expect:");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);

  // On failure the local unique_ptr frees the handle and headers on return; the callback has been
  // moved out by then.
  if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
    completions_.Add(std::move(transfer->callback),
                     ConnectionFailure("libcurl could not start the transfer"));
    return;
  }
  transfers_.push_back(std::move(transfer));
}

void CurlHttpTransport::Poll() {
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The result is read before Finish detaches the handle, because that makes the message
    // invalid.
    Finish(*transfer, message->data.result);
  }
  // Delivered after the loop, once the finished transfers have left transfers_.
  completions_.Deliver();
}

void CurlHttpTransport::Finish(Transfer& transfer, int curlCode) {
  HttpResponse response = std::move(transfer.response);
  if (curlCode == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    // Ok means that a response arrived, whatever its status: a 404 is Ok with status 404.
    response.kind = HttpResultKind::Ok;
    response.status = static_cast<int>(status);
  } else {
    response.kind =
        curlCode == CURLE_OPERATION_TIMEDOUT ? HttpResultKind::TimedOut : HttpResultKind::ConnectionFailed;
    response.status = 0;
    // A transfer can fail halfway, so the part already received is thrown away.
    response.body.clear();
    response.headers.clear();
    // The error buffer has the more specific text but may be empty; then the general text for the
    // code is used.
    response.error = *transfer.error ? transfer.error : curl_easy_strerror(static_cast<CURLcode>(curlCode));
  }
  completions_.Add(std::move(transfer.callback), std::move(response));
  // Must come last, because it destroys the transfer that the reference names.
  Remove(transfer);
}

void CurlHttpTransport::Remove(Transfer& transfer) {
  curl_multi_remove_handle(Multi(multi_), transfer.easy);
  std::erase_if(transfers_, [&transfer](const auto& owned) { return owned.get() == &transfer; });
}

void CurlHttpTransport::CancelAll() {
  for (auto& transfer : transfers_) {
    curl_multi_remove_handle(Multi(multi_), transfer->easy);
    // Takes the callback out before clear() destroys its Transfer.
    completions_.Add(std::move(transfer->callback), CancelledResponse());
  }
  transfers_.clear();
  completions_.CancelAll();
}

}  // namespace platform
