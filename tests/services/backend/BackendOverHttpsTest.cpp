// The backend behind a real HTTPS server on this machine, reached by the game through libcurl.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "foundation/Exceptions.h"
#include "foundation/log/LogEvent.h"
#include "foundation/network/NetworkHelper.h"
#include "foundation/network/RequestOutcome.h"
#include "foundation/network/RequestSignature.h"
#include "platform/Crypto.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/SelfSignedCertificate.h"
#include "platform/SystemClock.h"
#include "platform/TempFolder.h"
#include "services/backend/BackendServer.h"
#include "services/backend/LoopbackServer.h"

namespace {

using brisktor_test::RequestOutcome;
using brisktor_test::SendInTask;

using brisktor_test::LoopbackServer;
using brisktor_test::SelfSignedCertificate;

// Compared as a sequence, so a parameter in the wrong place fails the test just as a missing one
// does. A new common parameter has to be entered here at its position in the query.
const std::vector<std::string> kCommonKeys = {
    "appid", "appname", "v",  "langes",   "phonetype",  "model", "device_type", "osn",   "osv", "channel",
    "build", "idfa",    "ac", "timezone", "resolution", "lts",   "install_id",  "afuid", "ts"};

// Runs the game's frames until `done`, or a generous bound of real time for the network.
void FramesUntil(app::Game& game, const std::function<bool()>& done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Running out of time ends the loop without an error, so callers have to check the outcome
  // themselves.
  while (!done() && std::chrono::steady_clock::now() < giveUp) {
    game.Frame(1 / 60.f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// A batch as the event log sends one: rows and a header of the common parameters.
std::string GzipBatch(const std::vector<LogEvent>& events) {
  nlohmann::ordered_json batch;
  batch["data"] = LogEvent::ListToJson(events);
  nlohmann::ordered_json header(URLHelper::CommonParams());
  // Common parameters are text, as a URL needs them, but the batch header carries ts as a number:
  // "1700" becomes 1700. Text that does not start with a number would make stoll throw.
  header["ts"] = std::stoll(header["ts"].get<std::string>());
  batch["header"] = header;
  return platform::Crypto::GzipCompress(batch.dump());
}

// An HTTPS backend and the parts a launched game needs. The platform refers to the clock and the
// preferences by pointer, so a game must be gone before the fixture is.
class BackendOverHttps : public ::testing::Test {
 protected:
  BackendOverHttps() : certificate(folder / "ca.pem"), server(certificate.Server()) {
    BackendServer::Options options;
    // Launch gives the game the same secret; with different ones the signatures would not match.
    options.sign = RequestSignature::WithSecret("loopback secret");
    options.jmo = OperatorSettings().defaultJmo;
    options.now = [this] { return clock.UtcMillis(); };
    backend = std::make_unique<BackendServer>(std::move(options));
    // The handler uses `backend` on the server's thread, so the backend must exist before Start
    // lets requests in.
    server.ServeAll([this](const platform::HttpRequest& request) { return backend->Handle(request); });
    server.Start();
  }

  std::unique_ptr<app::Game> Launch(bool trusted) {
    OperatorSettings settings;
    settings.backendUrl = server.Origin("https");
    // The certificate is self-signed, so without this file the client knows no issuer for it and
    // the TLS handshake fails.
    if (trusted) settings.backendCaFile = (folder / "ca.pem").string();
    settings.signatureSecret = "loopback secret";
    platform::Platform device;
    device.clock = &clock;
    device.preferences = &preferences;
    return std::make_unique<app::Game>(device, engine::ContextOptions{}, settings);
  }

  // Members are initialized in the order of their declaration: the certificate needs the folder
  // for its file, and the server is built from the certificate. Moving one of these three breaks
  // the constructor.
  TempFolder folder;
  SelfSignedCertificate certificate;
  LoopbackServer server;
  std::unique_ptr<BackendServer> backend;
  platform::SystemClock clock;
  platform::MemoryPreferenceStore preferences;
};

TEST_F(BackendOverHttps, TheServerSeesTheCommonParametersTheSignatureAndAnUnpackableBatch) {
  std::unique_ptr<app::Game> game = Launch(true);
  game->Frame(1 / 60.f);
  RequestOutcome ids;
  RequestOutcome log;
  LogEvent event;
  event.event = "game_status";
  event.label = "enter";
  event.extra = nlohmann::ordered_json{{"value", 15}};
  platform::HttpRequest upload;
  upload.method = platform::HttpMethod::Post;
  // The upload is a POST, yet its URL carries the common parameters and the signature too, so the
  // check of the query below fits both kinds of request.
  upload.url = URLHelper::AssembleGetURLStr(URLHelper::APP_LOG);
  upload.headers = {{"Content-Type", "application/json;charset=utf-8"}, {"Content-Encoding", "gzip"}};
  upload.body = GzipBatch({event});
  engine::Task<void> first = SendInTask(NetworkHelper::GetRequest(URLHelper::UDID), ids);
  engine::Task<void> second = SendInTask(upload, log);
  // Both requests are under way together; these frames carry them to their end.
  FramesUntil(*game, [&] { return ids.done && log.done; });

  ASSERT_TRUE(ids.response) << ids.error;
  EXPECT_EQ(ids.response->status, 200);
  const auto data = NetworkHelper::DataInResponse<nlohmann::json>(ids.response->body);
  ASSERT_TRUE(data);
  EXPECT_FALSE((*data)["unique_device_id"].get<std::string>().empty());
  ASSERT_TRUE(log.response) << log.error;
  EXPECT_EQ(log.response->status, 200);

  const std::vector<BackendServer::Seen> seen = backend->Requests();
  // A lower bound, because the game's start-up sends requests of its own. The loop holds those to
  // the same rules.
  ASSERT_GE(seen.size(), 2u);
  for (const BackendServer::Seen& request : seen) {
    SCOPED_TRACE(request.path);
    std::vector<std::string> keys;
    // The common parameters lead, the signature closes them; a request's own follow.
    for (const auto& [key, value] : request.query) {
      keys.push_back(key);
      if (key == "jms") break;
    }
    std::vector<std::string> expected = kCommonKeys;
    // Requests made once the start-up chain knows the ids carry them too.
    if (request.query.count("auid")) expected.insert(expected.end(), {"auid", "unique_device_id"});
    expected.push_back("jms");
    EXPECT_EQ(keys, expected);
    EXPECT_TRUE(request.signatureChecked);
    EXPECT_EQ(request.query.at("appname"), "Corvantis");
    EXPECT_EQ(request.query.at("channel"), "Google Play");
  }
  const std::vector<nlohmann::ordered_json> batches = backend->LogBatches();
  ASSERT_EQ(batches.size(), 1u);
  // The batch was built from a copy of `event`, so equal ids show that copying an event keeps its
  // id.
  EXPECT_EQ(batches[0]["data"][0]["log_id"], event.LogId());
  EXPECT_EQ(batches[0]["data"][0]["extra"]["value"], 15);
  EXPECT_EQ(batches[0]["header"]["appid"], "com.brisktor.game");
  EXPECT_TRUE(batches[0]["header"]["ts"].is_number_integer());
  EXPECT_THAT(game->Ctx().GetLog().Errors(), ::testing::IsEmpty());
}

TEST_F(BackendOverHttps, ACertificateNobodyVouchesForIsRefused) {
  std::unique_ptr<app::Game> game = Launch(false);
  game->Frame(1 / 60.f);
  RequestOutcome ids;
  engine::Task<void> task = SendInTask(NetworkHelper::GetRequest(URLHelper::UDID), ids);
  FramesUntil(*game, [&] { return ids.done; });
  // A refusal has to end the request with an error, not leave it waiting until the 20 seconds of
  // FramesUntil are over.
  ASSERT_TRUE(ids.done);
  EXPECT_FALSE(ids.response);
  EXPECT_THAT(ids.error, ::testing::HasSubstr("certificate"));
  // This covers the start-up requests as well as the one sent here.
  EXPECT_TRUE(backend->Requests().empty()) << "nothing reached the server";
}

// A server that holds a request until told, then answers what the test chose.
TEST(BackendOverHttp, ASlowOrBrokenServerNeverHoldsUpAFrame) {
  LoopbackServer server;
  std::mutex mutex;
  std::condition_variable released;
  bool release = false;
  server.Http().Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
    // Only this path blocks. The wait gives up the mutex, so several requests can be held at once.
    // Its limit of 90 seconds lies above the 80 of the patient request, so that request cannot be
    // answered by the limit running out.
    if (request.path == "/common/time/sync") {
      std::unique_lock lock(mutex);
      released.wait_for(lock, std::chrono::seconds(90), [&] { return release; });
    }
    // One handler serves three cases: a held path, a 500 for /app_config, and a 200 whose JSON
    // breaks off in the middle of the object.
    response.status = request.path == "/app_config" ? 500 : 200;
    response.set_content(R"({"status":1,"data":{"timestamp":)", "application/json");
  });
  server.Start();
  OperatorSettings settings;
  settings.backendUrl = server.Origin("http");
  platform::SystemClock clock;
  platform::Platform device;
  device.clock = &clock;
  app::Game game(device, {}, settings);
  game.Frame(1 / 60.f);

  RequestOutcome held, timedOut, broken;
  platform::HttpRequest quick = NetworkHelper::GetRequest(URLHelper::TIME_SYNC);
  // Gives up after 0.3 seconds, while the server is still holding the request.
  quick.timeoutSeconds = 0.3;
  // The held request must outlast a slow, loaded machine; only the server's release ends it.
  platform::HttpRequest patient = NetworkHelper::GetRequest(URLHelper::TIME_SYNC);
  patient.timeoutSeconds = 80;
  engine::Task<void> a = SendInTask(patient, held);
  engine::Task<void> b = SendInTask(quick, timedOut);
  engine::Task<void> c = SendInTask(NetworkHelper::GetRequest(URLHelper::APP_CONFIG), broken);
  // `held` is left out of the condition, since it cannot finish before the release further down.
  FramesUntil(game, [&] { return timedOut.done && broken.done; });
  // Frames go on while the server sits on a request: each one returns.
  for (int frame = 0; frame < 30; ++frame) game.Frame(1 / 60.f);
  EXPECT_FALSE(held.done);
  EXPECT_THAT(timedOut.error, ::testing::HasSubstr("timed out"));
  EXPECT_THAT(broken.error, ::testing::HasSubstr("500"));
  {
    // The waiting handlers read the flag under this mutex, so setting it under the same lock means
    // none can miss the change between its check and its sleep.
    std::lock_guard lock(mutex);
    release = true;
  }
  // More than one handler can be waiting: the server still holds the request whose client has
  // timed out. Left asleep, it would keep the server from shutting down until its 90 seconds were
  // over.
  released.notify_all();
  FramesUntil(game, [&] { return held.done; });
  ASSERT_TRUE(held.response) << held.error;
  // The transfer itself succeeded with a status of 200, so the broken body shows only when it is
  // parsed, as an empty result and not as a request error.
  EXPECT_FALSE(NetworkHelper::DataInResponse<nlohmann::json>(held.response->body))
      << "truncated JSON gives nothing";
}

}  // namespace
