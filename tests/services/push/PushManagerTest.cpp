/*
 * Tests the push manager against a scripted push service and an in-process backend. The manager
 * registers its listeners during start-up; a test then calls those listeners itself to deliver a
 * token, a message or a tapped URL. Results are read from the event log, the backend's token list
 * and the record of opened links. Timing matters: a message counts only near the launch, and a
 * tapped URL is reported when the game returns from a pause.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/log/LogEvent.h"
#include "platform/DesktopLinks.h"
#include "platform/FakeEnvironment.h"
#include "services/ServicesFixture.h"
#include "services/analytics/ServerLogManager.h"
#include "services/backend/BackendServer.h"
#include "services/push/PushManager.h"

namespace {

using brisktor_test::ServicesTest;
using Json = nlohmann::ordered_json;

// A push service the test speaks for: it keeps the listeners and delivers when told.
class ScriptedPush : public platform::PushMessaging {
 public:
  void SetTokenListener(std::function<void(const std::string&)> listener) override {
    token = std::move(listener);
  }
  void SetMessageListener(std::function<void(const platform::PushMessage&)> listener) override {
    message = std::move(listener);
  }
  void SetOpenUrlListener(std::function<void(const std::string&)> listener) override {
    openUrl = std::move(listener);
  }

  // These stay empty until the manager registers. Calling an empty std::function throws
  // std::bad_function_call, so StartPush has to come before any delivery.
  std::function<void(const std::string&)> token;
  std::function<void(const platform::PushMessage&)> message;
  std::function<void(const std::string&)> openUrl;
};

class PushManagerTest : public ServicesTest {
 protected:
  PushManagerTest() : links(folder / "links.jsonl", FakeEnvironment({})) {
    device.links = &links;
    // The set is copied and only its push entry replaced, so the other fake SDKs keep working.
    platform::Sdks replaced = sdks->Get();
    replaced.push = &push;
    UseSdks(replaced);
    // Requests go straight to the backend object, without a network. A test can install another
    // handler later to make the backend unreachable.
    answer = [this](const platform::HttpRequest& request) { return backend.Handle(request); };
  }
  // The push set-up as the splash starts it, through to its listeners.
  void StartPush() {
    PushManager::Instance()->TryInit();
    Frames(1);
  }
  void Message(std::map<std::string, std::string> data) {
    push.message(platform::PushMessage{std::move(data)});
  }
  // The open URLs of the perform entries the event log delivered or still holds.
  std::vector<std::string> PerformedUrls() {
    // Save writes the pending entries to the preferences, where the loop below can read them. An
    // event may be in the stored queue or already delivered, so both places are searched.
    ServerLogManager::Save();
    std::vector<std::string> urls;
    const std::string stored = preferences.GetString(ServerLogManager::Keys::KEY_MAIN_QUEUE);
    if (!stored.empty())
      for (const LogEvent& entry : LogEvent::ListFromJson(Json::parse(stored)))
        if (entry.event == "push" && entry.label == "perform") urls.push_back(entry.openURL.value_or(""));
    for (const Json& batch : backend.LogBatches())
      for (const Json& row : batch["data"])
        if (row["event"] == "push") urls.push_back(row["open_url"].get<std::string>());
    return urls;
  }

  platform::DesktopLinks links;
  ScriptedPush push;
  BackendServer backend{BackendServer::Options{}};
};

TEST_F(PushManagerTest, TheLaunchMessagesOpenUrlIsLoggedOnceAndNeverOpened) {
  StartPush();
  // Quoting, a command and a line break: text that would run something if a shell saw it.
  const std::filesystem::path witness = folder / "opened";
  const std::string openUrl =
      "local:shop?item=1&next=$(touch " + witness.string() + ")'; touch " + witness.string() + " #\nx";
  Message({{"open_url", openUrl}});
  Frames(2);
  // A pause and return is a moment at which URLs are reported, so this would show a second entry
  // for the launch message.
  context->Pause();
  context->Resume();
  Frames(2);
  EXPECT_EQ(PerformedUrls(), std::vector<std::string>{openUrl});
  EXPECT_TRUE(links.Record().Read().empty()) << "nothing is handed to the platform to open";
  // The file would exist if a shell had run either of the touch commands in the URL.
  EXPECT_FALSE(std::filesystem::exists(witness));
}

TEST_F(PushManagerTest, OnlyEarlyLocalMessagesCount) {
  StartPush();
  Message({{"open_url", "https://example.org/"}});
  Frames(2);
  EXPECT_TRUE(PerformedUrls().empty()) << "not a local: URL";
  Relaunch();
  StartPush();
  // Half a second of play puts the next message outside the launch window. Its URL has the right
  // scheme, so lateness is the sole reason to drop it.
  Seconds(0.5);
  Message({{"open_url", "local:late"}});
  Frames(2);
  EXPECT_TRUE(PerformedUrls().empty()) << "arrived while the game ran";
}

TEST_F(PushManagerTest, ATappedNotificationsUrlIsReportedAtTheNextReturn) {
  StartPush();
  push.openUrl("local:daily");
  Frames(1);
  // The first return reports the URL and the second must find nothing left; a single entry proves
  // both.
  context->Pause();
  context->Resume();
  context->Pause();
  context->Resume();
  EXPECT_EQ(PerformedUrls(), std::vector<std::string>{"local:daily"});
}

TEST_F(PushManagerTest, ATokenIsReportedOnceAndRetriedFiveTimesWhenRefused) {
  StartPush();
  push.token("token-1");
  Seconds(1);
  EXPECT_EQ(backend.PushTokens(), std::vector<std::string>{"token-1"});
  answer = [](const platform::HttpRequest&) { return Failure(platform::HttpResultKind::ConnectionFailed); };
  push.token("token-2");
  // Simulated time, long enough for the delays between the retries to run out.
  Seconds(200);
  // One request for token-1, then six for token-2: the first try and five retries, 7 in total.
  EXPECT_EQ(CountPath("/common/push/token"), 1 + 6);
}

TEST_F(PushManagerTest, WithoutTheSdkFamilyNothingIsRegistered) {
  platform::Sdks withoutBackend = sdks->Get();
  withoutBackend.push = &push;
  // The push service itself is present. A missing backend SDK alone must keep the manager from
  // registering, which the empty listeners show.
  withoutBackend.backend = nullptr;
  UseSdks(withoutBackend);
  StartPush();
  EXPECT_FALSE(push.message);
  EXPECT_FALSE(push.token);
  EXPECT_FALSE(push.openUrl);
}

}  // namespace
