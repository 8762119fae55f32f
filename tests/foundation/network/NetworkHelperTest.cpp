/*
 * Checks how requests are built, how an answer's envelope is unpacked and how the outcome reaches
 * the caller. Tests set the fixture's answer first, then send and run frames, because the script
 * is consulted when the transport is polled and not when a request is made. The envelope test also
 * follows a side effect: a status of 8 in the body causes a time sync request of its own.
 */
#include "foundation/network/NetworkHelper.h"

#include <gtest/gtest.h>

#include "foundation/Exceptions.h"
#include "foundation/network/BackendFixture.h"

namespace {

using brisktor_test::BackendTest;
using platform::HttpResultKind;

struct Ids {
  std::string unique_device_id;
  bool gdpr = false;
};
// nlohmann::json finds this by argument-dependent lookup when DataInResponse converts the data. A
// missing member or a wrong type throws here, and the caller sees that as no value, as with the
// numeric unique_device_id below.
void from_json(const nlohmann::json& json, Ids& ids) {
  json.at("unique_device_id").get_to(ids.unique_device_id);
  json.at("gdpr").get_to(ids.gdpr);
}

class NetworkHelperTest : public BackendTest {};

TEST_F(NetworkHelperTest, OnlyAGoodEnvelopeWithStatusOneGivesItsData) {
  // A row gives data only if status is the number 1 and data converts completely. A message or
  // err_code of the wrong type does no harm, while a status of "1" as a string is refused.
  const std::pair<const char*, bool> cases[] = {
      {R"({"status":1,"data":{"unique_device_id":"u1","gdpr":true}})", true},
      {R"({"status":1})", false},
      {R"({"status":1,"data":null})", false},
      {R"({"status":0,"data":{"unique_device_id":"u1","gdpr":true},"message":"no"})", false},
      {R"({"data":{"unique_device_id":"u1","gdpr":true}})", false},
      {R"({"status":1,"data":{"unique_device_id":"u1","gdp)", false},
      {R"({"status":"1","data":{"unique_device_id":"u1","gdpr":true}})", false},
      {R"({"status":1,"data":{"unique_device_id":7,"gdpr":true}})", false},
      {R"({"status":1,"data":{"unique_device_id":"u1","gdpr":true},"message":5,"err_code":"x"})", true},
      {R"([1])", false},
      {"", false},
  };
  for (const auto& [text, gives] : cases) {
    const std::optional<Ids> ids = NetworkHelper::DataInResponse<Ids>(text);
    EXPECT_EQ(ids.has_value(), gives) << text;
    if (ids) {
      EXPECT_EQ(ids->unique_device_id, "u1");
    }
  }
  EXPECT_EQ(CountPath("/common/time/sync"), 0);
  // Requests go out when a frame polls, so a count taken without running frames could not show
  // that a sync had been started.
  Frames(2);
  EXPECT_EQ(CountPath("/common/time/sync"), 0) << "no status 8, no time sync";

  EXPECT_FALSE(
      NetworkHelper::DataInResponse<Ids>(R"({"status":8,"data":{"unique_device_id":"u1","gdpr":true}})"));
  Frames(2);
  EXPECT_EQ(CountPath("/common/time/sync"), 1) << "status 8 starts one time sync";

  platform::HttpResponse finished =
      Reply(201, R"({"status":1,"data":{"unique_device_id":"u1","gdpr":true}})");
  // This overload looks at the HTTP status before the body: the same body is refused with 201 and
  // accepted with 200.
  EXPECT_FALSE(NetworkHelper::DataInResponse<Ids>(finished)) << "only 200 counts";
  finished.status = 200;
  EXPECT_TRUE(NetworkHelper::DataInResponse<Ids>(finished));
}

TEST_F(NetworkHelperTest, RequestsCarryTheirTimeOutsHeadersAndBody) {
  const platform::HttpRequest get = NetworkHelper::GetRequest(URLHelper::UDID);
  EXPECT_EQ(get.method, platform::HttpMethod::Get);
  EXPECT_EQ(get.timeoutSeconds, 10);
  EXPECT_TRUE(get.url.starts_with("/common/unique_device_id?appid="));

  // The body is compared as text, so ordered_json is needed to keep the members in the order they
  // were added. The null member is written, not dropped.
  nlohmann::ordered_json body;
  body["token"] = "t&1";
  body["enabled"] = true;
  body["none"] = nullptr;
  const platform::HttpRequest post = NetworkHelper::PostRequest(URLHelper::PUSH_TOKEN, {}, body);
  EXPECT_EQ(post.method, platform::HttpMethod::Post);
  EXPECT_EQ(post.timeoutSeconds, 15);
  EXPECT_EQ(post.body, R"({"token":"t&1","enabled":true,"none":null})");
  EXPECT_EQ(post.headers, (platform::HttpHeaders{{"Content-Type", "application/json"}}));
  EXPECT_EQ(NetworkHelper::PostRequest(URLHelper::PUSH_TOKEN, {}, nlohmann::ordered_json::object()).body, "")
      << "an empty map sends no body, not {}";
}

TEST_F(NetworkHelperTest, AnAwaitedRequestResumesInALaterFrameAndThrowsItsFailure) {
  answer = [](const platform::HttpRequest&) { return Reply(200, "hello"); };
  engine::Task<platform::HttpResponse> pending = NetworkHelper::Get(URLHelper::TIME_SYNC);
  EXPECT_FALSE(pending.Done()) << "sending never waits for the answer";
  EXPECT_TRUE(requests.empty()) << "nothing is sent until the frame's poll";
  // One step is enough because Frames polls the transport and then runs the context's frame.
  Frames(1);
  ASSERT_TRUE(pending.Done()) << "the answer resumes the task in the frame that polled it";
  EXPECT_EQ(pending.Result().body, "hello");

  // A non-200 success is still an answer; failures are thrown as the exception sink knows them.
  answer = [](const platform::HttpRequest&) { return Reply(204, ""); };
  // Await drives the frames itself and rethrows the task's error, so each answer must be set
  // before the call.
  EXPECT_EQ(Await(NetworkHelper::Get(URLHelper::TIME_SYNC)).status, 204);
  answer = [](const platform::HttpRequest&) { return Reply(500, "broken"); };
  EXPECT_THROW(Await(NetworkHelper::Get(URLHelper::TIME_SYNC)), WebRequestException);
  answer = [](const platform::HttpRequest&) { return Failure(HttpResultKind::ConnectionFailed); };
  EXPECT_THROW(Await(NetworkHelper::Get(URLHelper::TIME_SYNC)), WebRequestException);
  answer = [](const platform::HttpRequest&) { return Failure(HttpResultKind::TimedOut); };
  EXPECT_THROW(Await(NetworkHelper::Get(URLHelper::TIME_SYNC)), TimeoutException);

  // The callback form reports a failure as an empty text with an exception, not as the body
  // "broken". Comparing the whole list also shows that the callback ran once. The vector must
  // outlive the frames, since the lambda refers to it.
  std::vector<std::pair<std::string, bool>> handled;
  answer = [](const platform::HttpRequest&) { return Reply(500, "broken"); };
  NetworkHelper::Request(
      URLHelper::COMMON_PROMPT, {},
      [&](const std::string& text, std::exception_ptr e) { handled.emplace_back(text, !!e); }, 3);
  Frames(2);
  // The last argument of Request replaces the default timeout.
  EXPECT_EQ(requests.back().timeoutSeconds, 3);
  EXPECT_EQ(handled, (std::vector<std::pair<std::string, bool>>{{"", true}}));
}

}  // namespace
