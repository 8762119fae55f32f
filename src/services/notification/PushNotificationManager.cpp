/*
 * Plans the retention reminders and hands them to PushManager, which passes them on to the device.
 * A stored flag limits the planning to one run, the A/B values choose days and minute, and each
 * text comes from the app configuration or else from the built-in lists. FireTime turns a day and
 * minute into the local timestamp that the scheduling call expects.
 */
#include "services/notification/PushNotificationManager.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/Context.h"
#include "engine/core/Random.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/device/BaseUtilities.h"
#include "foundation/localization/LocalizationManager.h"
#include "platform/DeviceClock.h"
#include "platform/PreferenceStore.h"
#include "services/ab/ABManager.h"
#include "services/config/AppConfigManager.h"
#include "services/push/PushManager.h"
#include "shell/helper/GameHelper.h"

namespace {}  // namespace

void PushNotificationManager::SetLocalNotificationForRetain() {
  platform::PreferenceStore* store = PlayerPrefs::Store();
  if (!store || store->GetInt(Keys::HAS_SET_LOCAL_NOTIFICATION_FOR_RETAIN) > 0) return;
  // Written before the A/B check, so a run that finds the feature off uses up the single chance as
  // well.
  store->SetInt(Keys::HAS_SET_LOCAL_NOTIFICATION_FOR_RETAIN, 1);
  if (!ABManager::NotificationEnableForRetention()) return;
  const std::vector<int> days = ABManager::NotificationDaysForRetention();
  const int minutes = ABManager::NotificationNeedAddMinutesForRetention();
  const std::string title = BaseUtilities::AppName();
  for (size_t i = 0; i < days.size(); ++i) {
    // Numbered by the position in the day list, from 1, not by the day.
    std::string text =
        AppConfigManager::Instance().GetI18nText(fmt::format("retention_content_{}", i + 1)).value_or("");
    // The index must stay within 0 to 2, since Texts holds three entries.
    if (text.empty()) text = BuiltInTexts()[GameHelper::random().RangeInt(0, 3)];
    PushManager::Instance()->SendNotification(title, text, "{}", FireTime(days[i], minutes));
  }
}

int64_t PushNotificationManager::FireTime(int days, int minutes) {
  using namespace std::chrono;
  const platform::DeviceClock* clock = engine::Context::Current().Device().clock;
  // Without a clock the count starts from 1970-01-01.
  const int64_t utc = clock ? clock->UtcMillis() : 0;
  const int offset = clock ? clock->StandardZoneOffsetMinutes() : 0;
  // The offset is added before rounding down to the day, otherwise the midnight would be that of
  // UTC. At 20:00 UTC with an offset of 540 minutes it is 05:00 the next day locally, so days 1
  // and minutes 600 give 10:00 on the day after that.
  const sys_days today =
      floor<std::chrono::days>(sys_time<milliseconds>(milliseconds(utc) + std::chrono::minutes(offset)));
  const auto fire = today + std::chrono::days(days) + std::chrono::minutes(minutes);
  return duration_cast<milliseconds>(fire.time_since_epoch()).count();
}

const PushNotificationManager::Texts& PushNotificationManager::BuiltInTexts() {
  switch (LocalizationManager::Instance()->CurrentLang()) {
    case LocalizationManager::Lang::KO:
      return kKoreanTexts;
    case LocalizationManager::Lang::JA:
      return kJapaneseTexts;
    default:
      return kEnglishTexts;
  }
}

void PushNotificationManager::ClearNotification() {
  PushManager::Instance()->ClearLocalNotification();
}

void PushNotificationManager::SetHasRequestedNotification() {
  if (platform::PreferenceStore* store = PlayerPrefs::Store())
    store->SetInt(Keys::HAS_REQUESTED_NOTIFICATION, 1);
}

void PushNotificationManager::NeedOpenNotification() {
  PushManager::Instance();
}
