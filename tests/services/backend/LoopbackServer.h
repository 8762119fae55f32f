#pragma once
#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "platform/HttpTransport.h"

namespace brisktor_test {

// A server on a free port of 127.0.0.1, on its own thread for one test.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : server_(std::move(server)) {}
  ~LoopbackServer() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
  }

  httplib::Server& Http() { return *server_; }
  // Starts listening, after the routes are set.
  void Start(int port = 0) {
    if (port) {
      server_->bind_to_port("127.0.0.1", port);
      port_ = port;
    } else {
      port_ = server_->bind_to_any_port("127.0.0.1");
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  int Port() const { return port_; }
  std::string Origin(std::string_view scheme) const {
    return fmt::format("{}://127.0.0.1:{}", scheme, port_);
  }

  // Every path answered by `handler`, as the game's requests reach a backend. httplib has
  // already undone the body's Content-Encoding, so the request says no more about it.
  template <class Handler>
  void ServeAll(Handler handler) {
    auto serve = [handler](const httplib::Request& in, httplib::Response& out) {
      platform::HttpRequest request;
      request.method = in.method == "POST" ? platform::HttpMethod::Post : platform::HttpMethod::Get;
      request.url = in.target;
      request.body = in.body;
      for (const auto& [name, value] : in.headers)
        if (name != "Content-Encoding") request.headers.emplace_back(name, value);
      const platform::HttpResponse response = handler(request);
      out.status = response.status;
      out.set_content(response.body, response.Header("Content-Type").value_or("application/json"));
    };
    server_->Get(".*", serve);
    server_->Post(".*", serve);
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace brisktor_test
