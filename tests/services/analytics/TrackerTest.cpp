#include <gtest/gtest.h>

#include "foundation/log/LogEvent.h"
#include "platform/DesktopBackendSdk.h"
#include "services/ServicesFixture.h"
#include "services/analytics/ServerLogManager.h"
#include "services/analytics/Tracker.h"
#include "services/sdk/FirebaseHelper.h"

namespace {

using brisktor_test::ServicesTest;
using Json = nlohmann::ordered_json;

class TrackerTest : public ServicesTest {
 protected:
  // What the event log holds, in order.
  std::vector<LogEvent> Queued() {
    // Save puts the queue into the preference store, where the next line reads it. Empty text is
    // not valid JSON, so it becomes an empty list without being parsed.
    ServerLogManager::Save();
    const std::string stored = preferences.GetString(ServerLogManager::Keys::KEY_MAIN_QUEUE);
    return stored.empty() ? std::vector<LogEvent>() : LogEvent::ListFromJson(Json::parse(stored));
  }
  void WithBackendSdk(platform::BackendSdk::DependencyStatus status) {
    // Assigning to the member keeps its address the same from one launch to the next.
    backendSdk = platform::DesktopBackendSdk(status);
    platform::Sdks replaced = sdks->Get();
    replaced.backend = &backendSdk;
    UseSdks(replaced);
  }

  platform::DesktopBackendSdk backendSdk;
};

TEST_F(TrackerTest, SendQueuesOnlyCompleteEntries) {
  Tracker::Send("", "status", "leave");
  Tracker::Send("game", "", "leave");
  Tracker::Send("game", "status", "");
  EXPECT_TRUE(Queued().empty());

  Tracker::Send("game", "status", "leave");
  Tracker::Send("ad", "show", "revive", 2);
  Json extra = {{"value", "old"}, {"camp", "Camp_1_3"}};
  Tracker::Send("close_camp", "clear", "level_1", 4.5, extra);
  const std::vector<LogEvent> queued = Queued();
  ASSERT_EQ(queued.size(), 3u);
  // Category and action are joined with an underscore: "game" and "status" give "game_status".
  EXPECT_EQ(queued[0].event, "game_status");
  EXPECT_EQ(queued[0].label, "leave");
  EXPECT_FALSE(queued[0].extra);
  EXPECT_EQ(queued[1].extra, (Json{{"value", 2}}));
  // The value argument wins over one already in the map: "old" becomes 4.5 and "camp" stays.
  EXPECT_EQ(queued[2].extra, (Json{{"value", 4.5}, {"camp", "Camp_1_3"}}));
  EXPECT_EQ(extra["value"], 4.5);
}

TEST_F(TrackerTest, SendOnceFormsSendAtMostOncePerInstallation) {
  Tracker::SendAFOnce("game_60_seconds");
  Tracker::SendAFOnce("game_60_seconds");
  Tracker::SendAFOnce("");
  Tracker::InitFacebook();
  Tracker::SendFacebookOnce("game_60_seconds");
  // The new run has a fresh context, so only the stored flags can hold these events back.
  Relaunch();
  Tracker::InitFacebook();
  Tracker::SendAFOnce("game_60_seconds");
  Tracker::SendFacebookOnce("game_60_seconds");

  int attributionEvents = 0;
  for (const auto& record : AnalyticsOf("attribution"))
    attributionEvents += record.value("event", "") == "game_60_seconds";
  int socialEvents = 0;
  for (const auto& record : AnalyticsOf("social"))
    socialEvents += record.value("event", "") == "game_60_seconds";
  EXPECT_EQ(attributionEvents, 1);
  EXPECT_EQ(socialEvents, 1);
  EXPECT_EQ(preferences.GetInt("af_game_60_seconds"), 1);
  EXPECT_EQ(preferences.GetInt("fb_game_60_seconds"), 1);
}

TEST_F(TrackerTest, ASocialEventBeforeTheSdkStartedIsLostForGood) {
  // This call sets the flag although the SDK cannot take the event yet, so the same call after the
  // start sends nothing.
  Tracker::SendFacebookOnce("day_one_retention");
  Tracker::InitFacebook();
  Frames(1);
  Tracker::SendFacebookOnce("day_one_retention");
  const std::vector<nlohmann::json> social = AnalyticsOf("social");
  // Without this check an empty record would let the loop below pass unnoticed.
  EXPECT_FALSE(social.empty()) << "the SDK started";
  for (const auto& record : social) EXPECT_FALSE(record.contains("event"));
  EXPECT_EQ(preferences.GetInt("fb_day_one_retention"), 1);
}

TEST_F(TrackerTest, AnalyticsWaitForTheBackendSdkAndNameTheEventWhenLogged) {
  std::string name = "tutorial_begin";
  Tracker::SendFirebaseAnalytics([&name] { return name; });
  FirebaseHelper::Init();
  // The name comes from a function that is called at logging time, so a change made after Init but
  // before the frames still shows.
  name = "tutorial_begin_late";
  Frames(3);
  const std::vector<nlohmann::json> logged = AnalyticsOf("analytics");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0]["event"], "tutorial_begin_late");
}

TEST_F(TrackerTest, TheOnceAnalyticsEventWaitsForALaunchWithTheSdk) {
  WithBackendSdk(platform::BackendSdk::DependencyStatus::Unavailable);
  FirebaseHelper::Init();
  Tracker::SendFirebaseAnalyticsOnce([] { return "first_open"; });
  Frames(3);
  EXPECT_TRUE(AnalyticsOf("analytics").empty());
  // No flag is left while the SDK is unavailable, which is what lets a later launch send the
  // event.
  EXPECT_FALSE(preferences.Has("firebaseAnalytics_first_open"));

  WithBackendSdk(platform::BackendSdk::DependencyStatus::Available);
  FirebaseHelper::Init();
  Tracker::SendFirebaseAnalyticsOnce([] { return "first_open"; }, [] { return Json{{"level", 1}}; });
  Frames(3);
  // The frames before this call let the first event be logged and flagged. The repeat carries no
  // parameters, so {"level", 1} below shows which of the two got through.
  Tracker::SendFirebaseAnalyticsOnce([] { return "first_open"; });
  Frames(3);
  const std::vector<nlohmann::json> logged = AnalyticsOf("analytics");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0]["parameters"], (nlohmann::json{{"level", 1}}));
  EXPECT_EQ(preferences.GetInt("firebaseAnalytics_first_open"), 1);
}

}  // namespace
