/*
 * Checks the local notifications that invite a player back: when they fire, which text they carry
 * and that they are scheduled at most once. The tests set a language and possibly a stored
 * configuration, call the scheduling function, and read the result from the notification record of
 * the fake SDKs. Relaunches in between show that the decision of the first launch is remembered in
 * the preferences.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/localization/LocalizationManager.h"
#include "services/ServicesFixture.h"
#include "services/ab/ABManager.h"
#include "services/config/AppConfigManager.h"
#include "services/notification/PushNotificationManager.h"
#include "shell/helper/GameHelper.h"

namespace {

using brisktor_test::ServicesTest;
using Lang = LocalizationManager::Lang;

class PushNotificationManagerTest : public ServicesTest {
 protected:
  PushNotificationManagerTest() {
    // 2026-01-01 20:00 UTC is already 2 January 05:00 in Tokyo.
    clock.Set(1'767'297'600'000);
    // The zone offset is given in minutes, so nine hours is 540. Local and UTC dates now differ,
    // which exposes any day arithmetic done in UTC.
    clock.SetZoneOffsetMinutes(9 * 60);
  }
  std::vector<nlohmann::json> Scheduled() const {
    std::vector<nlohmann::json> scheduled;
    // Entries without a "schedule" key are other kinds of record and are skipped.
    for (const nlohmann::json& record : sdks->NotificationRecord().Read())
      if (record.contains("schedule")) scheduled.push_back(record["schedule"]);
    return scheduled;
  }
  static std::vector<std::string> Texts(const PushNotificationManager::Texts& texts) {
    return {texts.begin(), texts.end()};
  }
};

TEST_F(PushNotificationManagerTest, TheFirstLaunchSchedulesTheDefaultDaysAtHalfPastEightInTheEvening) {
  LocalizationManager::Instance()->SetCurrentLang(Lang::EN);
  PushNotificationManager::SetLocalNotificationForRetain();
  // The second launch calls the function again; the count of two below shows that it added
  // nothing.
  Relaunch();
  PushNotificationManager::SetLocalNotificationForRetain();

  const std::vector<nlohmann::json> scheduled = Scheduled();
  ASSERT_EQ(scheduled.size(), 2u);
  // Today is 2 January local time, so the notifications fall one and five days later. Counting
  // from the UTC date, 1 January, would give the 2nd and the 6th.
  EXPECT_EQ(scheduled[0]["fire_time"], "2026-01-03T20:30:00");
  EXPECT_EQ(scheduled[1]["fire_time"], "2026-01-07T20:30:00");
  for (const nlohmann::json& notification : scheduled) {
    // Which built-in text is picked is left open, so the test asks for membership in the list and
    // not for a fixed string.
    EXPECT_THAT(Texts(PushNotificationManager::kEnglishTexts), ::testing::Contains(notification["text"]));
    EXPECT_EQ(notification["title"], settings.productName);
    EXPECT_EQ(notification["channel"], settings.productName);
    EXPECT_EQ(notification["small_icon"], "icon_anroid_notification_small");
    EXPECT_EQ(notification["data"], "{}");
  }
  EXPECT_EQ(preferences.GetInt(PushNotificationManager::Keys::HAS_SET_LOCAL_NOTIFICATION_FOR_RETAIN), 1);
}

TEST_F(PushNotificationManagerTest, TextsComeFromTheConfigurationByPositionElseFromTheLanguage) {
  // Just the first of the two texts is configured, so one launch covers both sources.
  preferences.SetString(AppConfigManager::Keys::APP_CONFIG_KEY,
                        R"({"i18n_text":{"ko":{"retention_content_1":"하늘섬!"}}})");
  Relaunch();
  LocalizationManager::Instance()->SetCurrentLang(Lang::KO);
  PushNotificationManager::SetLocalNotificationForRetain();
  const std::vector<nlohmann::json> scheduled = Scheduled();
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_EQ(scheduled[0]["text"], "하늘섬!");
  // The second notification has no configured text of its own. It falls back to the Korean list
  // and does not reuse the first one's text.
  EXPECT_THAT(Texts(PushNotificationManager::kKoreanTexts), ::testing::Contains(scheduled[1]["text"]));
}

TEST_F(PushNotificationManagerTest, EachLanguageHasItsBuiltInTexts) {
  // Traditional Chinese has no list here and gets the English one. Addresses are compared, so a
  // copy with equal texts would fail.
  const std::vector<std::pair<Lang, const PushNotificationManager::Texts*>> cases = {
      {Lang::EN, &PushNotificationManager::kEnglishTexts},
      {Lang::JA, &PushNotificationManager::kJapaneseTexts},
      {Lang::KO, &PushNotificationManager::kKoreanTexts},
      {Lang::ZH_HANT, &PushNotificationManager::kEnglishTexts},
  };
  for (const auto& [lang, texts] : cases) {
    LocalizationManager::Instance()->SetCurrentLang(lang);
    EXPECT_EQ(&PushNotificationManager::BuiltInTexts(), texts) << static_cast<int>(lang);
  }
}

TEST_F(PushNotificationManagerTest, SwitchedOffAtTheFirstLaunchMeansNeverScheduled) {
  // The override is stored before ABManager::Init so that the start-up can pick it up; 0 switches
  // the notifications off.
  GameHelper::SetPlayerPrefForString(ABManager::Keys::LOCAL_CONFIG,
                                     R"({"NOTIFICATION_ENABLE_FOR_RETENTION_KEY":0})");
  ABManager::Init();
  PushNotificationManager::SetLocalNotificationForRetain();
  // With the override gone the second launch would be free to schedule. It still must not, because
  // the first launch has already settled the matter.
  GameHelper::DeletePlayerPrefKey(ABManager::Keys::LOCAL_CONFIG);
  Relaunch();
  PushNotificationManager::SetLocalNotificationForRetain();
  EXPECT_TRUE(Scheduled().empty());
}

}  // namespace
