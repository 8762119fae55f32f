/*
 * Runs the libcurl transport against a real HTTP server on this machine. TestServer answers on its
 * own thread, while the transport delivers its callbacks on the test thread, and only from Poll.
 * Fetch wraps that into one blocking call for the simple cases; the tests on cancelling and
 * dropping call Send and Poll themselves to control the timing. Together they cover answers,
 * failures, time-outs, and which hosts and certificates are accepted.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/CurlHttpTransport.h"
#include "platform/SelfSignedCertificate.h"

namespace {

using platform::CurlHttpTransport;
using platform::HttpMethod;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::HttpResultKind;

// A server on a random loopback port, run on its own thread for one test.
class TestServer {
 public:
  // A ready server can be passed in, which the HTTPS test uses for one with a certificate. The
  // handlers are registered before the listening thread starts, so no request can meet a
  // half-built server.
  explicit TestServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : server_(std::move(server)) {
    server_->Get("/echo", [](const httplib::Request& q, httplib::Response& r) { Echo(q, r); });
    server_->Post("/echo", [](const httplib::Request& q, httplib::Response& r) { Echo(q, r); });
    server_->Get("/fail", [](const httplib::Request&, httplib::Response& r) {
      r.status = 500;
      r.set_content("broken", "text/plain");
    });
    // Answers only when the test ends (or after a long while), for time-outs and cancelling.
    server_->Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
      // Waiting releases the mutex, so several slow requests can wait together and the destructor
      // can still set done_. If done_ is already set, the predicate ends the wait at once.
      std::unique_lock lock(mutex_);
      released_.wait_for(lock, std::chrono::seconds(20), [this] { return done_; });
      r.set_content("late", "text/plain");
    });
    // Binding happens here and not on the thread, so the port is known as soon as the constructor
    // returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Stopping a server that has not started yet would not stop it.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~TestServer() {
    {
      // Changing done_ under the mutex means a handler between testing it and going to sleep
      // cannot miss the wake-up.
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    // Waking the slow handlers has to come before the join, or the join could wait for their 20
    // seconds to run out.
    released_.notify_all();
    server_->stop();
    thread_.join();
  }

  int Port() const { return port_; }
  std::string Url(std::string_view path, std::string_view scheme = "http",
                  std::string_view host = "127.0.0.1") const {
    return fmt::format("{}://{}:{}{}", scheme, host, port_, path);
  }

 private:
  // Reports the request back in the reply: method and body joined by "|", and the two request
  // headers joined by a comma. A header that was not sent leaves its side empty.
  static void Echo(const httplib::Request& q, httplib::Response& r) {
    r.set_header("X-Reply", "first");
    r.set_header("X-Seen", q.get_header_value("X-One") + "," + q.get_header_value("X-Two"));
    r.set_content(q.method + "|" + q.body, "application/octet-stream");
  }

  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
  // Guards done_, which the test thread writes and the server's handler threads read.
  std::mutex mutex_;
  std::condition_variable released_;
  bool done_ = false;
};

// Polls, as frames would, until every callback came or a generous bound passed.
void PollUntil(CurlHttpTransport& http, const std::function<bool()>& done) {
  // Running out of time is not reported here; callers find out by checking their own condition
  // afterwards.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!done() && std::chrono::steady_clock::now() < giveUp) {
    http.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// Sends one request and polls until its answer.
HttpResponse Fetch(CurlHttpTransport& http, HttpRequest request) {
  // Stays empty until the callback has run, which tells "no answer yet" apart from an answer with
  // status 0.
  std::optional<HttpResponse> answer;
  http.Send(std::move(request), [&answer](const HttpResponse& r) { answer = r; });
  EXPECT_FALSE(answer) << "no callback inside Send";
  PollUntil(http, [&] { return answer.has_value(); });
  EXPECT_TRUE(answer) << "no answer in time";
  // On a time-out the test gets a default response, so its later checks fail normally instead of
  // reading an empty optional.
  return answer.value_or(HttpResponse{});
}

HttpRequest Get(std::string url) {
  return {.method = HttpMethod::Get, .url = std::move(url)};
}

TEST(CurlHttpTransport, GetsAndPostsWithHeadersAndRawBodies) {
  TestServer server;
  CurlHttpTransport http;

  HttpRequest get = Get(server.Url("/echo"));
  get.headers = {{"X-One", "1"}, {"X-Two", "2"}};
  const HttpResponse got = Fetch(http, get);
  EXPECT_EQ(got.kind, HttpResultKind::Ok) << got.error;
  EXPECT_EQ(got.status, 200);
  // A GET carries no body, so nothing follows the separator.
  EXPECT_EQ(got.body, "GET|");
  // The server sent "X-Reply"; looking it up in lower case shows that header names are matched
  // without regard to case.
  EXPECT_EQ(got.Header("x-reply"), "first");
  EXPECT_EQ(got.Header("X-Seen"), "1,2");
  EXPECT_EQ(got.Header("Content-Type"), "application/octet-stream");

  // Large enough that libcurl would wait for a "100 Continue", with bytes text would not hold.
  std::string payload(5000, 'p');
  // A body handled as a C string would be cut off at this zero after ten characters.
  payload[10] = '\0';
  payload[11] = '\xff';
  const HttpResponse posted =
      Fetch(http, {.method = HttpMethod::Post,
                   .url = server.Url("/echo", "http", "localhost"),
                   .headers = {{"X-One", "a"}, {"Content-Type", "application/x-blob"}},
                   .body = payload});
  EXPECT_EQ(posted.kind, HttpResultKind::Ok) << posted.error;
  EXPECT_EQ(posted.body, "POST|" + payload);
  // X-Two was not sent this time, so nothing follows the comma.
  EXPECT_EQ(posted.Header("X-Seen"), "a,");
}

TEST(CurlHttpTransport, AnErrorStatusIsStillAnAnswer) {
  TestServer server;
  CurlHttpTransport http;
  const HttpResponse failed = Fetch(http, Get(server.Url("/fail")));
  // Ok means that an HTTP answer arrived, not that the server was content. Callers have to look at
  // the status as well.
  EXPECT_EQ(failed.kind, HttpResultKind::Ok);
  EXPECT_EQ(failed.status, 500);
  EXPECT_EQ(failed.body, "broken");
}

TEST(CurlHttpTransport, ARefusedConnectionFails) {
  // A port that was free a moment ago and has no listener now.
  const int socketId = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  // The port is left at 0, which makes bind choose a free one. getsockname then writes the chosen
  // port into the same address.
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(socketId, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t size = sizeof address;
  ::getsockname(socketId, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(socketId);

  CurlHttpTransport http;
  // The port is stored in network byte order, so it is converted before it goes into the URL.
  const HttpResponse refused = Fetch(http, Get(fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port))));
  EXPECT_EQ(refused.kind, HttpResultKind::ConnectionFailed);
  // No HTTP answer was received, so there is no status, only the error text.
  EXPECT_EQ(refused.status, 0);
  EXPECT_FALSE(refused.error.empty());
}

TEST(CurlHttpTransport, GivesUpAtTheTimeOut) {
  TestServer server;
  CurlHttpTransport http;
  HttpRequest slow = Get(server.Url("/slow"));
  // Far shorter than the handler's 20 seconds and the 15 seconds of PollUntil, so only the
  // request's own limit can end it.
  slow.timeoutSeconds = 0.2;
  const HttpResponse late = Fetch(http, slow);
  EXPECT_EQ(late.kind, HttpResultKind::TimedOut) << late.error;
  EXPECT_TRUE(late.body.empty());
}

TEST(CurlHttpTransport, CancelledRequestsAreToldSoAtTheNextPoll) {
  TestServer server;
  CurlHttpTransport http;
  std::vector<HttpResultKind> kinds;
  auto record = [&kinds](const HttpResponse& r) { kinds.push_back(r.kind); };
  http.Send(Get(server.Url("/slow")), record);
  http.Send(Get(server.Url("/slow")), record);
  // Plain http to this host is refused by the transport itself, so this request finishes within a
  // few polls while the two slow ones stay open.
  http.Send(Get("http://0.0.0.0/refused"), record);
  for (int frame = 0; frame < 5; ++frame) http.Poll();
  // The request sent last is answered first: callbacks follow completion, not the order of
  // sending.
  ASSERT_EQ(kinds, std::vector{HttpResultKind::ConnectionFailed});
  EXPECT_EQ(http.InFlight(), 2u);

  http.CancelAll();
  EXPECT_EQ(kinds.size(), 1u) << "callbacks run only in Poll";
  // Cancelled requests leave the count at once, although their callbacks still wait for the next
  // Poll.
  EXPECT_EQ(http.InFlight(), 0u);
  http.Poll();
  EXPECT_EQ(kinds, (std::vector{HttpResultKind::ConnectionFailed, HttpResultKind::Cancelled,
                                HttpResultKind::Cancelled}));

  // A request sent from a callback is answered at a later poll.
  std::vector<int> statuses;
  // Sending from inside a callback happens while Poll is running, so the transport has to accept
  // new requests at that moment. The statuses arrive as 500, then 200.
  http.Send(Get(server.Url("/fail")), [&](const HttpResponse& first) {
    statuses.push_back(first.status);
    http.Send(Get(server.Url("/echo")),
              [&](const HttpResponse& second) { statuses.push_back(second.status); });
  });
  PollUntil(http, [&] { return statuses.size() == 2; });
  EXPECT_EQ(statuses, (std::vector{500, 200}));
}

TEST(CurlHttpTransport, DroppingTheTransportDropsWhatIsPending) {
  TestServer server;
  bool called = false;
  {
    // The inner block destroys the transport while the server is still running. The polls get the
    // request under way first, and the destructor must not call back.
    CurlHttpTransport http;
    http.Send(Get(server.Url("/slow")), [&called](const HttpResponse&) { called = true; });
    for (int frame = 0; frame < 5; ++frame) http.Poll();
  }
  EXPECT_FALSE(called);
}

TEST(CurlHttpTransport, PlainHttpReachesThisMachineOnly) {
  TestServer server;
  CurlHttpTransport http;
  // 0.0.0.0 would reach the local server if it were let through, so nothing leaves the machine.
  for (const std::string& url :
       {server.Url("/echo", "http", "0.0.0.0"), server.Url("/echo", "ftp"), std::string("not a url")}) {
    const HttpResponse refused = Fetch(http, Get(url));
    // Each refusal still arrives as a normal callback with an error text, including the string
    // that is no URL.
    EXPECT_EQ(refused.kind, HttpResultKind::ConnectionFailed) << url;
    EXPECT_FALSE(refused.error.empty());
  }
  // The test server listens on 127.0.0.1 only, so ::1 cannot answer; but it may be tried.
  const HttpResponse tried = Fetch(http, Get(server.Url("/echo", "http", "[::1]")));
  // "allowed only" belongs to the transport's own refusal. Its absence shows that ::1 passed the
  // host rule, whether or not the connection then worked.
  EXPECT_EQ(tried.error.find("allowed only"), std::string::npos) << tried.error;

  // The whole 127.x.x.x range counts, as do localhost in any letter case and ::1 with or without
  // brackets. The short form 127.1 does not, nor do longer names that merely begin with a loopback
  // name.
  const std::pair<const char*, bool> hosts[] = {
      {"127.0.0.1", true},  {"127.255.0.9", true}, {"localhost", true},
      {"LocalHost", true},  {"::1", true},         {"[::1]", true},
      {"128.0.0.1", false}, {"0.0.0.0", false},    {"127.0.0.1.example", false},
      {"127.1", false},     {"::2", false},        {"localhost.example", false},
      {"", false},
  };
  for (const auto& [host, loopback] : hosts) EXPECT_EQ(platform::IsLoopbackHost(host), loopback) << host;
}

TEST(CurlHttpTransport, HttpsRefusesACertificateItCannotVerify) {
  // Declared before the server made from it, so it is destroyed after that server.
  const brisktor_test::SelfSignedCertificate certificate;
  TestServer server(certificate.Server());
  CurlHttpTransport http;
  const HttpResponse answer = Fetch(http, Get(server.Url("/echo", "https")));
  EXPECT_EQ(answer.kind, HttpResultKind::ConnectionFailed);
  // A refused connection has the same result kind, so the error text must show that the
  // certificate was the reason.
  EXPECT_NE(answer.error.find("certificate"), std::string::npos) << answer.error;
}

}  // namespace
