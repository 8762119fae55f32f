/*
 * Runs a whole game in process against its built-in backend and checks what that backend answers,
 * refuses and records. The fixture boots the game on a manual clock and an in-memory store; a
 * request then starts as a task, and frames are stepped until its outcome is filled in. Answers
 * are read from the outcome, side effects from the backend's own lists. The last test needs no
 * game and calls the backend directly.
 */
#include "app/BackendLink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "foundation/network/NetworkHelper.h"
#include "foundation/network/RequestOutcome.h"
#include "platform/Crypto.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "services/backend/BackendServer.h"

namespace {

using brisktor_test::RequestOutcome;
using brisktor_test::SendInTask;

// Builds the request by hand so that the body and headers go out just as given, which the gzip
// cases need. The URL still goes through AssembleGetURLStr, and the first test expects these posts
// to count as signature-checked like the rest.
platform::HttpRequest Post(const char* path, std::string body, platform::HttpHeaders headers) {
  platform::HttpRequest request;
  request.method = platform::HttpMethod::Post;
  request.url = URLHelper::AssembleGetURLStr(path);
  request.body = std::move(body);
  request.headers = std::move(headers);
  return request;
}

class FirstLaunch : public ::testing::Test {
 protected:
  // A fresh install with the default settings, and a signature secret.
  FirstLaunch() {
    // Set before the game is built, because the settings are handed to its constructor.
    settings.signatureSecret = "in process";
    device.clock = &clock;
    device.preferences = &preferences;
    game = std::make_unique<app::Game>(device, engine::ContextOptions{}, settings);
    game->Frame(1 / 60.f);
  }

  // Answers come at the next frame, all in process.
  RequestOutcome Run(platform::HttpRequest request) {
    RequestOutcome outcome;
    // The task fills in the outcome while frames run, so the outcome is declared first and
    // outlives it.
    engine::Task<void> task = SendInTask(std::move(request), outcome);
    // Three frames are a cap, not a wait: the loop ends as soon as the outcome is done, and a
    // request that never finishes fails the check below instead of hanging the test.
    for (int frame = 0; frame < 3 && !outcome.done; ++frame) game->Frame(1 / 60.f);
    EXPECT_TRUE(outcome.done);
    return outcome;
  }
  platform::HttpResponse Answer(platform::HttpRequest request) {
    const RequestOutcome outcome = Run(std::move(request));
    EXPECT_TRUE(outcome.error.empty()) << outcome.error;
    // A failed request gives a default response, so the caller's own checks fail instead of
    // reading an empty optional.
    return outcome.response.value_or(platform::HttpResponse{});
  }

  // Dereferences the local backend without a check, so call it only where one exists; the first
  // test asserts that before it does anything else.
  BackendServer& Backend() { return *game->Backend()->LocalBackend(); }

  // The game comes last among these members and so is destroyed first, while the clock and
  // preferences that the device points to still exist.
  OperatorSettings settings;
  platform::ManualClock clock{1'767'225'600'000};
  platform::MemoryPreferenceStore preferences;
  platform::Platform device;
  std::unique_ptr<app::Game> game;
};

TEST_F(FirstLaunch, TheBuiltInBackendAnswersEveryPathWithoutANetwork) {
  ASSERT_NE(game->Backend()->LocalBackend(), nullptr);
  const auto ids =
      NetworkHelper::DataInResponse<nlohmann::json>(Answer(NetworkHelper::GetRequest(URLHelper::UDID)).body);
  ASSERT_TRUE(ids);
  EXPECT_EQ((*ids)["unique_device_id"].get<std::string>().size(), 32u);
  EXPECT_NE((*ids)["auid"], (*ids)["unique_device_id"]);
  EXPECT_EQ((*ids)["shms"], true);
  EXPECT_EQ((*ids)["gdpr"], false);

  const auto time = NetworkHelper::DataInResponse<nlohmann::json>(
      Answer(NetworkHelper::GetRequest(URLHelper::TIME_SYNC)).body);
  ASSERT_TRUE(time);
  EXPECT_EQ((*time)["timestamp"], clock.UtcMillis());
  const auto config = NetworkHelper::DataInResponse<nlohmann::json>(
      Answer(NetworkHelper::GetRequest(URLHelper::APP_CONFIG)).body);
  ASSERT_TRUE(config);
  EXPECT_FALSE(config->empty());
  EXPECT_EQ(Answer(NetworkHelper::GetRequest(URLHelper::ADS_CONFIG)).body, R"({"status":1,"data":{}})");
  EXPECT_EQ(Answer(NetworkHelper::GetRequest(URLHelper::COMMON_PROMPT)).body, R"({"status":1})");

  // The stored batch is compared with this text as a whole, so the literal is written without
  // spaces, as dump() prints it, and the match also depends on the key order being kept.
  const std::string batch = R"({"data":[{"log_id":"a"}],"header":{"appid":"x"}})";
  EXPECT_EQ(
      Answer(Post(URLHelper::APP_LOG, platform::Crypto::GzipCompress(batch), {{"Content-Encoding", "gzip"}}))
          .status,
      200);
  ASSERT_EQ(Backend().LogBatches().size(), 1u);
  EXPECT_EQ(Backend().LogBatches()[0].dump(), batch);
  EXPECT_THAT(Run(Post(URLHelper::APP_LOG, batch, {{"Content-Encoding", "gzip"}})).error,
              ::testing::HasSubstr("400"))
      << "a body that is not gzip is refused";
  EXPECT_EQ(
      Answer(NetworkHelper::PostRequest(URLHelper::PUSH_TOKEN, {}, {{"token", "t1"}, {"enabled", true}}))
          .status,
      200);
  EXPECT_EQ(Backend().PushTokens(), std::vector<std::string>{"t1"});
  for (const BackendServer::Seen& seen : Backend().Requests())
    EXPECT_TRUE(seen.signatureChecked) << seen.path;
  EXPECT_THAT(game->Ctx().GetLog().Errors(), ::testing::IsEmpty());
}

TEST_F(FirstLaunch, TheBuiltInBackendRefusesWhatIsNotTheGamesRequest) {
  platform::HttpRequest tampered = NetworkHelper::GetRequest(URLHelper::UDID);
  // The search gives the start of "&ts=", and four characters on is the first digit of its value:
  // ts=17 would become ts=917. The URL then no longer fits its signature. Refusals arrive as error
  // text, which is why these checks use Run; Answer would fail on any error.
  tampered.url.insert(tampered.url.find("&ts=") + 4, "9");
  EXPECT_THAT(Run(tampered).error, ::testing::HasSubstr("403"));
  EXPECT_THAT(Run(NetworkHelper::GetRequest("/common/nothing")).error, ::testing::HasSubstr("404"));
  EXPECT_THAT(Run(NetworkHelper::PostRequest(URLHelper::UDID, {}, {})).error, ::testing::HasSubstr("405"));
  EXPECT_THAT(Run(NetworkHelper::PostRequest(URLHelper::PUSH_TOKEN, {}, {{"token", 5}})).error,
              ::testing::HasSubstr("400"));

  // Without a signature at all the backend still answers, as a first launch without a secret needs.
  platform::HttpRequest unsigned_ = NetworkHelper::GetRequest(URLHelper::TIME_SYNC);
  // Cuts everything from "&jms=" to the end of the URL, so a parameter placed after it would be
  // lost too.
  unsigned_.url = unsigned_.url.substr(0, unsigned_.url.find("&jms="));
  EXPECT_EQ(Answer(unsigned_).status, 200);
}

// The game posts its event log for as long as it runs; the stand-in must not keep it all.
TEST(BuiltInBackend, KeepsOnlyTheLatestHundredLogBatches) {
  BackendServer backend{BackendServer::Options{}};
  for (int i = 0; i < 150; ++i) {
    platform::HttpRequest post;
    post.method = platform::HttpMethod::Post;
    post.url = URLHelper::APP_LOG;
    post.headers = {{"Content-Encoding", "gzip"}};
    post.body =
        platform::Crypto::GzipCompress(R"({"data":[{"log_id":")" + std::to_string(i) + R"("}],"header":{}})");
    ASSERT_EQ(backend.Handle(post).status, 200);
  }
  const std::vector<nlohmann::ordered_json> batches = backend.LogBatches();
  ASSERT_EQ(batches.size(), 100u);
  // The ids run from 0 to 149, so keeping 100 drops 0 to 49. The two ends also show that batches
  // stay in order of arrival, the oldest first.
  EXPECT_EQ(batches.front()["data"][0]["log_id"], "50");
  EXPECT_EQ(batches.back()["data"][0]["log_id"], "149");
}

}  // namespace
