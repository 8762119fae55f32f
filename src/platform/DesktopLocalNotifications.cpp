/*
 * Writes each notification request as one JSON record and keeps no list of what is scheduled. Fire
 * times go in as readable text.
 */
#include "platform/DesktopLocalNotifications.h"

#include <chrono>

#include <fmt/chrono.h>

namespace platform {

namespace {

// "2026-12-30T20:30:00", as the device's clock would show it.
std::string LocalText(int64_t localMillis) {
  using namespace std::chrono;
  // The milliseconds already hold local time, so they are formatted without a zone conversion.
  // floor rounds down before 1970 too: 1500 gives 00:00:01, and -1 gives 23:59:59 of the day
  // before.
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}", sys_time<seconds>(floor<seconds>(milliseconds(localMillis))));
}

}  // namespace

void DesktopLocalNotifications::RegisterChannel(const std::string& id, const std::string& name,
                                                const std::string& description, int importance) {
  record_.Append(
      {{"channel", {{"id", id}, {"name", name}, {"description", description}, {"importance", importance}}}});
}

void DesktopLocalNotifications::Schedule(const LocalNotification& notification) {
  record_.Append({{"schedule",
                   {{"channel", notification.channelId},
                    {"title", notification.title},
                    {"text", notification.text},
                    {"small_icon", notification.smallIcon},
                    {"fire_time", LocalText(notification.fireLocalMillis)},
                    {"data", notification.intentData}}}});
}

void DesktopLocalNotifications::CancelAll() {
  // Adds a marker only; the schedule entries before it aren't touched here.
  record_.Append({{"cancel_all", true}});
}

}  // namespace platform
