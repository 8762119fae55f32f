/*
 * Follows log entries from Tracker through ServerLogManager's queue and batch to a backend, and
 * checks that they survive failures, background moves, kills and quits without being sent twice.
 * Entries wait in two places: the queue, and the batch taken out of it for an upload. A pause
 * stores both, and the next launch restores them. Labels e0, e1 and so on tell the test's entries
 * from those a launch adds itself. The last test replaces the scripted transport with curl and a
 * loopback server.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "foundation/log/LogEvent.h"
#include "platform/CurlHttpTransport.h"
#include "platform/PreferenceStore.h"
#include "services/ServicesFixture.h"
#include "services/analytics/ServerLogManager.h"
#include "services/analytics/Tracker.h"
#include "services/backend/BackendServer.h"
#include "services/backend/LoopbackServer.h"
#include "services/push/PushManager.h"
#include "shell/lifecycle/AppStatusPresenter.h"

namespace {

using brisktor_test::ServicesTest;
using Json = nlohmann::ordered_json;

class ServerLogManagerTest : public ServicesTest {
 protected:
  // The base fixture has already made a context, but without the lifecycle objects and the logger,
  // which Launch adds.
  ServerLogManagerTest() {
    answer = [this](const platform::HttpRequest& request) {
      if (!serverUp) return Failure(platform::HttpResultKind::ConnectionFailed);
      return backend.Handle(request);
    };
    Launch();
  }

  // A launch as the start-up chain makes it: the lifecycle objects, then the logger.
  void Launch() {
    AppStatusPresenter::Instance();
    PushManager::Instance();
    context->Resume();
    ServerLogManager::Init();
  }
  // Entries that turn up after this must have been committed before the kill.
  void KillAndLaunchAgain() {
    // A killed process's requests never reach the server.
    http.CancelAll();
    KillAndRelaunch();
    Launch();
  }
  // The pause starts an upload even below the threshold of 100 entries. Callers run frames
  // afterwards to let it finish.
  void ToBackgroundAndBack() {
    context->Pause();
    context->Resume();
  }
  void Queue(int from, int count) {
    for (int i = from; i < from + count; ++i) Tracker::Send("test", "entry", "e" + std::to_string(i));
  }

  // Every row the server accepted, by label, and each log id counted.
  std::map<std::string, int> DeliveredLabels() const {
    std::map<std::string, int> labels;
    for (const Json& batch : backend.LogBatches())
      for (const Json& row : batch["data"]) ++labels[row["label"].get<std::string>()];
    return labels;
  }
  std::map<std::string, int> DeliveredLogIds() const {
    std::map<std::string, int> ids;
    for (const Json& batch : backend.LogBatches())
      for (const Json& row : batch["data"]) ++ids[row["log_id"].get<std::string>()];
    return ids;
  }
  // A label count of 0 means a lost entry and 2 a repeated one. The log ids also cover the entries
  // the launches added, which the label loop leaves out.
  void ExpectEachDeliveredOnce(int entries) {
    const std::map<std::string, int> labels = DeliveredLabels();
    for (int i = 0; i < entries; ++i)
      EXPECT_EQ(labels.count("e" + std::to_string(i)) ? labels.at("e" + std::to_string(i)) : 0, 1)
          << "e" << i;
    for (const auto& [id, count] : DeliveredLogIds()) EXPECT_EQ(count, 1) << id;
  }
  // After a kill the run uses another store than `preferences`, so the read goes through Store().
  std::string StoredQueue() { return Store().GetString(ServerLogManager::Keys::KEY_MAIN_QUEUE); }

  bool serverUp = true;
  // Belongs to the fixture and not to the context, so its batches add up over all launches of a
  // test.
  BackendServer backend{BackendServer::Options{}};
};

TEST_F(ServerLogManagerTest, TheHundredthWaitingEntryStartsAnUploadOfOneHundred) {
  const int waiting = static_cast<int>(ServerLogManager::QueueCount());  // the launch's own entries
  // With 3 launch entries, for example, e0 to e95 bring the queue to 99 and nothing is sent; e96
  // is then the hundredth.
  Queue(0, 99 - waiting);
  Frames(2);
  EXPECT_TRUE(backend.LogBatches().empty());
  Queue(99 - waiting, 1);
  Frames(2);
  ASSERT_EQ(backend.LogBatches().size(), 1u);
  EXPECT_EQ(backend.LogBatches()[0]["data"].size(), 100u);
  EXPECT_EQ(ServerLogManager::QueueCount() + ServerLogManager::BatchCount(), 0u);
}

TEST_F(ServerLogManagerTest, AFullQueueDropsNewEntries) {
  serverUp = false;
  // These 2100 alone would fill the batch of 100 and the queue of 2000, so each entry the launch
  // queued before them costs one of the last ones its place.
  for (int i = 0; i < 2100; ++i) Tracker::Send("test", "entry", "e" + std::to_string(i));
  Frames(2);
  // 100 went into the failed batch; the queue stopped at 2000.
  EXPECT_EQ(ServerLogManager::BatchCount(), 100u);
  EXPECT_EQ(ServerLogManager::QueueCount(), ServerLogManager::MAX_QUEUE_SIZE);
}

TEST_F(ServerLogManagerTest, KilledDuringTheBackgroundUploadLosesNothing) {
  Queue(0, 30);
  // Thirty entries are below the threshold, so it is the pause that starts this upload. The kill
  // cancels it before a frame can complete it, which leaves the stored copy as the only source for
  // the next launch.
  context->Pause();
  ASSERT_TRUE(ServerLogManager::IsReporting());
  KillAndLaunchAgain();
  ToBackgroundAndBack();
  Frames(2);
  ExpectEachDeliveredOnce(30);
}

TEST_F(ServerLogManagerTest, ADeliveredBatchIsNotSentAgainByTheNextLaunch) {
  Queue(0, 30);
  ToBackgroundAndBack();
  Frames(2);
  ASSERT_EQ(backend.LogBatches().size(), 1u);
  // The pause stored the batch before its answer was known. Success has to clear that copy, or
  // this launch would send e0 to e29 again and their counts would be 2.
  KillAndLaunchAgain();
  ToBackgroundAndBack();
  Frames(2);
  ExpectEachDeliveredOnce(30);
}

TEST_F(ServerLogManagerTest, AnUploadInFlightAtTheMoveToTheBackgroundIsStoredToo) {
  Queue(0, 130);  // the threshold upload takes 100 and is not stored
  ASSERT_TRUE(ServerLogManager::IsReporting());
  // The 100 entries in flight have already left the queue, so storing the queue alone would lose
  // them with the kill.
  context->Pause();
  KillAndLaunchAgain();
  Frames(2);  // 100 waiting again: the threshold sends them
  ToBackgroundAndBack();
  Frames(2);
  ExpectEachDeliveredOnce(130);
}

TEST_F(ServerLogManagerTest, AFailedBackgroundUploadKeepsItsBatchFirst) {
  serverUp = false;
  const size_t launchEntries = ServerLogManager::QueueCount();
  Queue(0, 250);  // failed threshold uploads: 100 wait in the batch
  Frames(2);
  context->Pause();
  Frames(2);
  const std::vector<LogEvent> stored = LogEvent::ListFromJson(Json::parse(StoredQueue()));
  // The extra one is the "leave" entry the pause adds after the 250. Storing the batch ahead of
  // the queue keeps the order in which entries were made.
  ASSERT_EQ(stored.size(), launchEntries + 251);
  for (int i = 0; i < 250; ++i) EXPECT_EQ(stored[launchEntries + i].label, "e" + std::to_string(i));
  EXPECT_EQ(stored.back().label, "leave");
}

TEST_F(ServerLogManagerTest, QuittingStoresTheTerminateEntryForTheNextLaunch) {
  Queue(0, 5);
  context->Pause();
  // The pause has already stored the queue by now, so "terminate" reaches the next launch only if
  // quitting stores it once more.
  context->Quit();
  KillAndLaunchAgain();
  ToBackgroundAndBack();
  Frames(2);
  ExpectEachDeliveredOnce(5);
  EXPECT_EQ(DeliveredLabels()["terminate"], 1);
}

// The server side of an upload: httplib undoes the gzip encoding as any web server would.
TEST_F(ServerLogManagerTest, BatchesUnpackOnTheServerWithTheirRowsAndHeader) {
  brisktor_test::LoopbackServer server;
  std::vector<platform::HttpHeaders> headers;
  server.ServeAll([this](const platform::HttpRequest& request) { return backend.Handle(request); });
  // Headers are copied here because ServeAll drops Content-Encoding from the request it passes on.
  // Returning Unhandled lets the normal routes answer.
  server.Http().set_pre_routing_handler([&headers](const httplib::Request& in, httplib::Response&) {
    platform::HttpHeaders seen(in.headers.begin(), in.headers.end());
    if (in.path == URLHelper::APP_LOG) headers.push_back(seen);
    return httplib::Server::HandlerResponse::Unhandled;
  });
  server.Start();
  platform::CurlHttpTransport curl;
  settings.backendUrl = server.Origin("http");
  device.http = &curl;
  Relaunch();
  // Init is called without Launch, so no lifecycle objects add entries and the batch can be
  // expected to hold exactly two rows.
  ServerLogManager::Init();

  Json extra = {{"where", "camp"}};
  Tracker::Send("game", "status", "leave", 3, extra);
  EXPECT_EQ(extra["value"], 3) << "the caller's map takes the value";
  LogEvent forced;
  forced.event = "push";
  forced.label = "perform";
  forced.openURL = "local:store";
  forced.refer = "notification";
  // Two entries are far below the threshold; the forced one starts the upload and goes to the
  // front, ahead of the game entry sent before it.
  Tracker::ForceServerLog(forced);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (backend.LogBatches().empty() && std::chrono::steady_clock::now() < giveUp) {
    curl.Poll();
    context->Frame(1 / 60.f);
  }

  const std::vector<Json> batches = backend.LogBatches();
  ASSERT_EQ(batches.size(), 1u);
  const Json& batch = batches[0];
  EXPECT_EQ(batch.items().begin().key(), "data");
  const Json& rows = batch["data"];
  ASSERT_EQ(rows.size(), 2u);
  // The JSON type keeps insertion order, so this fixes the order of members as well as their
  // names. A row without a URL still carries open_url as null, while a missing refer is left out
  // altogether.
  std::vector<std::string> members;
  for (const auto& member : rows[0].items()) members.push_back(member.key());
  EXPECT_THAT(members, ::testing::ElementsAre("log_id", "label", "session_id", "is_active", "event",
                                              "open_url", "timestamp", "refer"));
  EXPECT_EQ(rows[0]["event"], "push");
  EXPECT_EQ(rows[0]["open_url"], "local:store");
  EXPECT_EQ(rows[1]["event"], "game_status");
  EXPECT_EQ(rows[1]["label"], "leave");
  EXPECT_EQ(rows[1]["open_url"], nullptr);
  EXPECT_EQ(rows[1]["extra"], (Json{{"where", "camp"}, {"value", 3}}));
  EXPECT_FALSE(rows[1].contains("refer"));
  EXPECT_THAT(rows[1]["log_id"].get<std::string>(), ::testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_TRUE(rows[1]["timestamp"].is_number_integer());
  const Json& header = batch["header"];
  EXPECT_EQ(header["appname"], "Corvantis");
  EXPECT_TRUE(header["ts"].is_number_integer());
  EXPECT_TRUE(header["timezone"].is_string());
  ASSERT_EQ(headers.size(), 1u);
  EXPECT_EQ(platform::FindHeader(headers[0], "Content-Encoding"), "gzip");
  EXPECT_EQ(platform::FindHeader(headers[0], "Content-Type"), "application/json;charset=utf-8");
}

}  // namespace
