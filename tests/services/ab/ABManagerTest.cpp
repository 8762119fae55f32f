/*
 * Runs ABManager through launches with and without a remote config SDK and reads back the values
 * it settles on. Values reach it either from a scripted remote config put in through UseSdks or
 * from JSON text written to the preference store. That store outlasts a relaunch, so a later
 * launch in the same test sees what an earlier one cached.
 */
#include <gtest/gtest.h>

#include "platform/DesktopRemoteConfig.h"
#include "services/ServicesFixture.h"
#include "services/ab/ABManager.h"
#include "shell/helper/GameHelper.h"

namespace {

using brisktor_test::ServicesTest;

class ABManagerTest : public ServicesTest {
 protected:
  // Only the remote config is swapped; the rest of the desktop set stays, so notification calls
  // still land in the record the tests read.
  void WithRemoteValues(nlohmann::ordered_json values) {
    remote = std::make_unique<platform::DesktopRemoteConfig>(std::move(values));
    platform::Sdks replaced = sdks->Get();
    replaced.remoteConfig = remote.get();
    UseSdks(replaced);
  }
  void Refresh() {
    ABManager::Init();
    Frames(4);
  }
  void CacheDays(const std::string& days) {
    GameHelper::SetPlayerPrefForString(
        ABManager::Keys::LOCAL_CONFIG,
        nlohmann::json{{ABManager::Keys::NOTIFICATION_DAY_CONFIG_FOR_RETENTION_KEY, days}}.dump());
  }

  std::unique_ptr<platform::DesktopRemoteConfig> remote;
};

TEST_F(ABManagerTest, WithoutTheSdkFamilyTheBuiltInValuesHold) {
  UseSdks(platform::Sdks{});
  Refresh();
  EXPECT_EQ(ABManager::NotificationDaysForRetention(), (std::vector<int>{1, 5}));
  EXPECT_EQ(ABManager::NotificationNeedAddMinutesForRetention(), 1230);
  EXPECT_TRUE(ABManager::NotificationEnableForRetention());
  EXPECT_FALSE(ABManager::IsFetched());
}

TEST_F(ABManagerTest, TheDayListIsReadPieceByPiece) {
  const std::vector<std::pair<std::string, std::vector<int>>> cases = {
      {"2", {2}},      {"1,3,7", {1, 3, 7}}, {" 4 , 6 ", {4, 6}}, {"0,-1", {0, -1}},
      {"1,x", {1, 5}}, {"", {1, 5}},         {"3,", {1, 5}},
  };
  UseSdks(platform::Sdks{});
  for (const auto& [text, days] : cases) {
    CacheDays(text);
    // The text is stored before the new run starts, so its Init reads this case and not the
    // previous one. One bad piece rejects the whole list: "1,x" gives the built-in {1, 5}, not
    // {1}.
    Relaunch();
    ABManager::Init();
    EXPECT_EQ(ABManager::NotificationDaysForRetention(), days) << '"' << text << '"';
  }
}

TEST_F(ABManagerTest, ARefreshThatSwitchesRetentionOffCancelsTheNotificationsAndIsKept) {
  WithRemoteValues({{ABManager::Keys::NOTIFICATION_ENABLE_FOR_RETENTION_KEY, 0}});
  Refresh();
  EXPECT_TRUE(ABManager::IsFetched());
  EXPECT_FALSE(ABManager::NotificationEnableForRetention());
  const std::vector<nlohmann::json> notifications = sdks->NotificationRecord().Read();
  ASSERT_FALSE(notifications.empty());
  EXPECT_EQ(notifications.back(), (nlohmann::json{{"cancel_all", true}}));

  // With no SDK there is nothing to fetch, so a false value can only come from the stored refresh.
  UseSdks(platform::Sdks{});
  Refresh();
  EXPECT_FALSE(ABManager::NotificationEnableForRetention()) << "the cached value of the last refresh";
  EXPECT_EQ(ABManager::NotificationDaysForRetention(), (std::vector<int>{1, 5}));
}

TEST_F(ABManagerTest, AnUnreadableStoredFetchIntervalFallsBackToFourHours) {
  for (const char* stored : {"0", "soon", "-5"}) {
    GameHelper::SetPlayerPrefForString(ABManager::Keys::PREF_KEY_MINIMUM_FETCH_INTERVAL_KEY, stored);
    WithRemoteValues(nlohmann::ordered_json::object());
    Refresh();
    EXPECT_EQ(remote->MinimumFetchInterval(), ABManager::DEFAULT_MINIMUM_FETCH_INTERVAL) << stored;
    // The fallback replaces the bad text in the store: 4 * 60 * 60 * 1000 = 14400000 milliseconds.
    EXPECT_EQ(GameHelper::GetPlayerPrefForString(ABManager::Keys::PREF_KEY_MINIMUM_FETCH_INTERVAL_KEY),
              "14400000");
  }
}

}  // namespace
