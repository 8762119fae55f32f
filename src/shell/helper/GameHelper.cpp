/*
 * Puts strings and integers into the preference store as a pair of entries: the value under its
 * key, and a companion that tells readers whether to decrypt it and with what key. The setters
 * write both halves, and the getters go through a cache of decrypted pairs held by the engine
 * context. The per-day counters are plain entries beside a stored day text, and start over when
 * that text differs from today's. The rest gathers progress facts for analytics, plays click
 * feedback, keeps one repeating vibration and draws random numbers.
 */
#include "shell/helper/GameHelper.h"
#include "combat/player/CurrentPlayer.h"

#include <fmt/format.h>
#include <chrono>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include <boost/describe/enum_to_string.hpp>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "data/WeaponLevelModel.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/time/Clock.h"
#include "engine/time/Timer.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/localization/I18N.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/utility/ParseWhole.h"
#include "foundation/vibration/VibrateHelper.h"
#include "platform/Crypto.h"
#include "platform/DeviceClock.h"
#include "platform/PreferenceStore.h"
#include "progression/quest/QuestsManager.h"
#include "services/analytics/Tracker.h"
#include "shell/GameCenter.h"
#include "shell/data/PlayerModel.h"
#include "world/construction/ConstructionManager.h"

namespace {

const std::string& ConfiguredKey() {
  return engine::Context::Current().Device().storageKey;
}

std::string Companion(std::string_view key) {
  return std::string(key) + GameHelper::COMPANION_SUFFIX;
}

// Text with a broken UTF-8 sequence is what a wrong key most often decrypts to.
bool IsUtf8(const std::string& text) {
  // With its default strict handler, dump() throws type_error on malformed UTF-8, so serialising
  // serves as the validity test and its output is discarded.
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

// What a stored pair decrypted to, kept while the pair stays the same: quests read progress every
// frame, and a cipher and Base64 round per read would add up.
struct DecryptedValues {
  struct Entry {
    std::string companion;
    std::string stored;
    std::optional<std::string> plain;
  };
  std::unordered_map<std::string, Entry> entries;
};

// The stored text of an encrypted pair, decrypted with the configured key when the companion is
// the marker, or with the companion itself when an earlier version kept its key there.
std::optional<std::string> DecryptPair(std::string_view key, const std::string& companion,
                                       const std::string& stored) {
  DecryptedValues& cache = engine::Context::Current().Single<DecryptedValues>();
  auto it = cache.entries.find(std::string(key));
  // Both halves must match, so a write needs no step to clear the cache: changed text misses here
  // and is decrypted afresh.
  if (it != cache.entries.end() && it->second.companion == companion && it->second.stored == stored)
    return it->second.plain;
  const std::string_view cipherKey = companion == GameHelper::ENCRYPTED_MARKER
                                         ? std::string_view(ConfiguredKey())
                                         : std::string_view(companion);
  // A failed decryption is cached too, as an empty optional, so an unreadable value does not go
  // through the cipher on each read.
  std::optional<std::string> plain = GameHelper::Decrypt(stored, cipherKey);
  cache.entries[std::string(key)] = {companion, stored, plain};
  return plain;
}

std::string WeaponTypeText(const WeaponLevelModel* weapon) {
  if (!weapon) return "none";
  return boost::describe::enum_to_string(weapon->WeaponType, "none");
}

}  // namespace

void GameHelper::SetPlayerPrefForString(std::string_view key, std::string_view text) {
  platform::PreferenceStore* store = PlayerPrefs::Store();
  if (!store) return;
  if (std::optional<std::string> sealed = Encrypt(text, ConfiguredKey())) {
    store->SetString(key, *sealed);
    store->SetString(Companion(key), ENCRYPTED_MARKER);
    return;
  }
  // The companion has to be blanked along with the plain write, or a marker left from an earlier
  // encrypted write would make readers try to decrypt plain text.
  store->SetString(key, text);
  store->SetString(Companion(key), "");
}

std::string GameHelper::GetPlayerPrefForString(std::string_view key, std::string_view defaultValue) {
  const platform::PreferenceStore* store = PlayerPrefs::Store();
  if (!store) return std::string(defaultValue);
  const std::string companion = store->GetString(Companion(key));
  std::string stored = store->GetString(key, defaultValue);
  // An empty companion means the text is plain. If decryption fails further down, the caller gets
  // the stored text as it stands.
  if (companion.empty()) return stored;
  std::optional<std::string> plain = DecryptPair(key, companion, stored);
  return plain ? *plain : stored;
}

void GameHelper::SetPlayerPrefForInt(std::string_view key, int value) {
  platform::PreferenceStore* store = PlayerPrefs::Store();
  if (!store) return;
  if (std::optional<std::string> sealed = Encrypt(std::to_string(value), ConfiguredKey())) {
    store->SetString(key, *sealed);
    store->SetString(Companion(key), ENCRYPTED_MARKER);
    return;
  }
  // Stored as a native integer on this path, which is what the closing GetInt of
  // GetPlayerPrefForInt reads back.
  store->SetInt(key, value);
  store->SetString(Companion(key), "");
}

int GameHelper::GetPlayerPrefForInt(std::string_view key, int defaultValue) {
  const platform::PreferenceStore* store = PlayerPrefs::Store();
  if (!store) return defaultValue;
  const std::string companion = store->GetString(Companion(key));
  const std::string stored = store->GetString(key);
  // The decrypted text must also parse as an int. A plain pair, a failed decryption or a failed
  // parse all fall through to GetInt with the caller's default.
  if (!companion.empty() && !stored.empty())
    if (std::optional<std::string> plain = DecryptPair(key, companion, stored))
      if (std::optional<int> value = ParseWhole<int>(*plain)) return *value;
  return store->GetInt(key, defaultValue);
}

void GameHelper::DeletePlayerPrefKey(std::string_view key) {
  platform::PreferenceStore* store = PlayerPrefs::Store();
  if (!store) return;
  store->Delete(key);
  // Left behind, a marker here would make a plain value later stored directly under this key be
  // treated as encrypted.
  store->Delete(Companion(key));
}

std::optional<std::string> GameHelper::Encrypt(std::string_view text, std::string_view key) {
  if (key.size() != 32) return std::nullopt;
  try {
    return platform::Crypto::Base64Encode(platform::Crypto::AesEcbEncrypt(text, key));
  } catch (const std::exception&) {
    // A cipher exception becomes an empty result, which the setters take as the signal to store
    // the value plain.
    return std::nullopt;
  }
}

std::optional<std::string> GameHelper::Decrypt(std::string_view text, std::string_view key) {
  if (key.size() != 32) return std::nullopt;
  const std::optional<std::string> cipher = platform::Crypto::Base64Decode(text);
  if (!cipher) return std::nullopt;
  try {
    std::optional<std::string> plain = platform::Crypto::AesEcbDecrypt(*cipher, key);
    // Decrypting with a wrong key can still yield bytes, so the result must be valid UTF-8 as well
    // before it is accepted.
    if (!plain || !IsUtf8(*plain)) return std::nullopt;
    return plain;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::string> GameHelper::ReadResourcesJsonText(std::string_view path) {
  std::filesystem::path file = engine::Context::Current().GetAssets().ContentDir() / path;
  // The suffix is appended and does not replace another extension: "tables/x.v2" opens
  // "tables/x.v2.json".
  if (file.extension() != ".json") file += ".json";
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (text.empty()) return std::nullopt;
  // Text that does not decrypt is returned as read, so plain and encrypted files can sit side by
  // side in the content folder.
  if (std::optional<std::string> plain = Decrypt(text, ConfiguredKey())) return plain;
  return text;
}

std::string GameHelper::CompressJsonString(std::string_view json) {
  std::string out;
  out.reserve(json.size());
  bool inString = false;
  bool escaped = false;
  for (const char c : json) {
    if (inString) {
      out += c;
      // In "a\" b" the backslash sets escaped, so the quote after it is copied without ending the
      // string and the later space survives. In "\\" the second backslash only clears the flag,
      // and the next quote closes the string.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') continue;
    if (c == '"') inString = true;
    out += c;
  }
  return out;
}

std::string GameHelper::TodayText() {
  using namespace std::chrono;
  const platform::DeviceClock* clock = engine::Context::Current().Device().clock;
  const int64_t utc = clock ? clock->UtcMillis() : 0;
  const int offset = clock ? clock->StandardZoneOffsetMinutes() : 0;
  // The zone offset is added before flooring to days, so 23:30 UTC with an offset of 60 minutes
  // counts as the next day. Without a clock both numbers are 0 and the date is 1970/1/1.
  const sys_days day = floor<days>(sys_time<milliseconds>(milliseconds(utc) + minutes(offset)));
  const year_month_day date(day);
  return fmt::format("{}/{}/{}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

std::string GameHelper::GetRemainTimeText(int64_t endTime, std::string_view timeOverKey) {
  const platform::DeviceClock* clock = engine::Context::Current().Device().clock;
  const int64_t left = endTime - (clock ? clock->UtcMillis() : 0);
  if (left < 0) return I18N::Text(timeOverKey);
  // Each unit is cut down, not rounded: 90,000,000 ms gives 1500 minutes, 25 hours and 1 day, and
  // reads as one day. Under a minute gives 0, which takes the singular form because count is below
  // 2.
  const int64_t minutes = left / 60000, hours = minutes / 60, days = hours / 24;
  const auto form = [](std::string_view singular, std::string_view plural, int64_t count) {
    return I18N::TextWithArgs(count < 2 ? singular : plural, {std::to_string(count)});
  };
  if (days > 0) return form("day_singular", "day_plural", days);
  if (hours > 0) return form("hour_singular", "hour_plural", hours);
  return form("minute_singular", "minute_plural", minutes);
}

void GameHelper::RefreshTotalLoginDayCount() {
  platform::PreferenceStore* store = PlayerPrefs::Store();
  if (!store) return;
  const std::string today = TodayText();
  // A second call on the same day stops here. The test is for equality only, so a stored day that
  // differs in either direction adds one.
  if (store->GetString(Keys::LATEST_LOGIN_DAY_KEY) == today) return;
  store->SetInt(Keys::TOTAL_LOGIN_DAY_COUNT, store->GetInt(Keys::TOTAL_LOGIN_DAY_COUNT) + 1);
  store->SetString(Keys::LATEST_LOGIN_DAY_KEY, today);
}

int GameHelper::TodayTotalCountForKey(std::string_view countKey) {
  platform::PreferenceStore* store = PlayerPrefs::Store();
  if (!store) return 0;
  const std::string dayKey = std::string(countKey) + "_DAY_KEY";
  const std::string today = TodayText();
  if (store->GetString(dayKey) == today) return store->GetInt(countKey);
  // Reading on a new day also writes: the day text moves to today and the count to 0, so later
  // reads and adds today work on the fresh counter.
  store->SetString(dayKey, today);
  store->SetInt(countKey, 0);
  return 0;
}

void GameHelper::TodayNeedAddCountForKey(std::string_view countKey, int count) {
  platform::PreferenceStore* store = PlayerPrefs::Store();
  if (!store) return;
  const std::string dayKey = std::string(countKey) + "_DAY_KEY";
  const std::string today = TodayText();
  if (store->GetString(dayKey) == today) {
    store->SetInt(countKey, store->GetInt(countKey) + count);
    return;
  }
  // The first add of a new day replaces the old count: with 7 left from another day, adding 2
  // stores 2, not 9.
  store->SetString(dayKey, today);
  store->SetInt(countKey, count);
}

nlohmann::ordered_json GameHelper::CurrentProgressDict() {
  nlohmann::ordered_json progress = nlohmann::ordered_json::object();
  if (!GameCenter::IsNotNull() || !GameCenter::HasInit()) return progress;
  GameCenter& root = *GameCenter::Instance();
  const QuestsManager& quests = root.GetQuestsManager();
  const QuestsManager::QuestItemModel* quest = quests.CurrentQuestItemModel();
  const PlayerPresenter* player = CurrentPlayer();
  const PlayerModel* model = player ? player->Model() : nullptr;
  const WeaponLevelModel* weapon = model ? model->WeaponLevelModel() : nullptr;
  // Without a player, model or weapon this is "none" and the star below is "-1". While early
  // access is unfinished the suffix is added even then, giving "none_by_plot".
  std::string weaponType = WeaponTypeText(weapon);
  if (!quests.earlyAccessFinished) weaponType += "_by_plot";
  progress["id"] = quest ? quest->QuestID : std::string("-1");
  progress["progress"] = quests.CurrentFinishedQuestCount();
  progress["total_progress"] = quests.TotalQuestCount();
  progress["statue_level"] = std::to_string(root.GetConstructionManager().PlayerLevel());
  progress["weapon_type"] = weaponType;
  progress["weapon_star"] = weapon ? std::to_string(weapon->Level) : std::string("-1");
  return progress;
}

void GameHelper::SendGaming(std::string_view category, std::string_view eventName, std::string_view label,
                            std::optional<double> value, const nlohmann::ordered_json& extra) {
  // Send receives this copy, so whatever it does to the map, the caller's object stays unchanged.
  nlohmann::ordered_json copy = extra;
  Tracker::Send(category, eventName, label, value, copy);
}

void GameHelper::PlayClickSoundAndVibration() {
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::CommonClick);
  VibrateHelper::Vibrate();
}

void GameHelper::PlayClickErrorSoundAndVibration() {
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::ClickError);
  VibrateHelper::Vibrate();
}

void GameHelper::StartContinuityVibration(float delaySeconds, float periodSeconds) {
  // Stopping first keeps at most one timer in the dictionary, and a start at the same game time
  // cannot overwrite a timer that is still running.
  StopContinuityVibration();
  const std::string startedAt = fmt::format("{}", Ctx().GetClock().Time());
  // Binding the timer to this helper ends it together with the object; the stored handle is what
  // StopContinuityVibration cancels.
  vibrationDisposableDict_[startedAt] =
      engine::Every(periodSeconds).FirstAfter(delaySeconds).BoundTo(*this).Do([] {
        VibrateHelper::WeakVibrate();
      });
}

void GameHelper::StopContinuityVibration() {
  for (auto& [startedAt, timer] : vibrationDisposableDict_) timer.Cancel();
  vibrationDisposableDict_.clear();
}

engine::Random& GameHelper::random() {
  return engine::Context::Current().GetRandom();
}

float GameHelper::RandomFloat(float a, float b) {
  // 24 random bits give u in [0, 1) exactly, without the top end that Range includes.
  const float u = static_cast<float>(random().Next() >> 40) / static_cast<float>(1u << 24);
  // Either order of arguments works: RandomFloat(10, 2) with u = 0.5 gives 8 * 0.5 + 2 = 6, and u
  // = 0 gives b.
  return (a - b) * u + b;
}
