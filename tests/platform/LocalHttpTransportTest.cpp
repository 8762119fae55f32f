/*
 * Drives a transport whose requests are answered by a handler in the same process, and checks when
 * things happen: Send just queues, and Poll runs the handler and the callbacks. Cancelled requests
 * still get their callback, at the next Poll.
 */
#include <gtest/gtest.h>

#include "platform/LocalHttpTransport.h"

namespace {

using platform::HttpRequest;
using platform::HttpResponse;
using platform::HttpResultKind;

TEST(LocalHttpTransport, AnswersThroughItsHandlerAtTheNextPoll) {
  std::vector<std::string> handled;
  platform::LocalHttpTransport http([&handled](const HttpRequest& request) {
    handled.push_back(request.url);
    return HttpResponse{.status = 201, .body = request.body + "!", .headers = {{"X-Local", "yes"}}};
  });
  std::vector<HttpResponse> answers;
  http.Send({.url = "local:/a", .body = "one"}, [&](const HttpResponse& r) {
    answers.push_back(r);
    // Sent from inside a callback, while Poll is still running. It has to wait for the following
    // Poll, so one answer is expected after the first and two after the second.
    http.Send({.url = "local:/b"}, [&](const HttpResponse& again) { answers.push_back(again); });
  });
  EXPECT_TRUE(handled.empty()) << "nothing runs inside Send";
  http.Poll();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].status, 201);
  EXPECT_EQ(answers[0].body, "one!");
  // Set as X-Local and looked up in lower case: header names match whatever their case.
  EXPECT_EQ(answers[0].Header("x-local"), "yes");
  http.Poll();
  EXPECT_EQ(handled, (std::vector<std::string>{"local:/a", "local:/b"}));
  EXPECT_EQ(answers.size(), 2u);
}

TEST(LocalHttpTransport, CancelledRequestsNeverReachTheHandler) {
  int handled = 0;
  platform::LocalHttpTransport http([&handled](const HttpRequest&) {
    ++handled;
    return HttpResponse{.status = 200};
  });
  std::vector<HttpResultKind> kinds;
  http.Send({.url = "local:/a"}, [&](const HttpResponse& r) { kinds.push_back(r.kind); });
  http.Send({.url = "local:/b"}, [&](const HttpResponse& r) { kinds.push_back(r.kind); });
  http.CancelAll();
  EXPECT_TRUE(kinds.empty());
  http.Poll();
  EXPECT_EQ(kinds, (std::vector{HttpResultKind::Cancelled, HttpResultKind::Cancelled}));
  EXPECT_EQ(handled, 0);
}

}  // namespace
