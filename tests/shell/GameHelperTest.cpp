/*
 * Tests the helper that keeps player values in the preference store, encrypted when the device has
 * a storage key, together with its JSON, day counter and remaining time functions. Each encrypted
 * value has a companion entry under the same key plus ".sk", which tells how to read it. The tests
 * write through the helper and inspect the store, or plant raw entries and read through the
 * helper. The static helper works on the context that the fixture holds, so a context must exist
 * before any call.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "platform/Crypto.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "shell/helper/GameHelper.h"

namespace {

using platform::Crypto;

// Both keys are 32 characters long, which is the key size of AES-256.
constexpr const char* kKey = "0123456789abcdef0123456789ABCDEF";
constexpr const char* kOldKey = "an earlier version kept this key";

platform::Platform Device(platform::ManualClock& clock, platform::MemoryPreferenceStore& store,
                          std::string key) {
  // The device holds plain pointers, so the clock and the store must outlive it and any context
  // built from it.
  platform::Platform device;
  device.clock = &clock;
  device.preferences = &store;
  device.storageKey = std::move(key);
  return device;
}

class GameHelperTest : public ::testing::Test {
 protected:
  // 2024-03-07 23:30 UTC.
  platform::ManualClock clock{1709854200000};
  platform::MemoryPreferenceStore store;
  // Declared after the clock and the store because members are built in order and destroyed in
  // reverse; the context uses both.
  engine::Context ctx{Device(clock, store, kKey), {}};

  // Computes the expected ciphertext without the helper under test. ECB uses no random start
  // value, so equal text and key give equal bytes and the results can be compared directly.
  std::string Sealed(std::string_view plain, std::string_view key = kKey) {
    return Crypto::Base64Encode(Crypto::AesEcbEncrypt(plain, key));
  }
};

TEST_F(GameHelperTest, EncryptedValuesReadBackAndAreStoredAsBase64OfAesWithTheMarker) {
  // Covers the empty text, multi-byte characters and a text longer than one 16-byte AES block.
  for (const std::string& text : std::vector<std::string>{"", "plain", "{\"Coin\":120,\"Wood\":35}",
                                                          "木材と石 ✓", std::string(100, 'x')}) {
    GameHelper::SetPlayerPrefForString("QK.VW.T.S", text);
    EXPECT_EQ(GameHelper::GetPlayerPrefForString("QK.VW.T.S"), text);
    EXPECT_EQ(store.GetString("QK.VW.T.S"), Sealed(text));
    EXPECT_EQ(store.GetString("QK.VW.T.S.sk"), "1");
  }
  GameHelper::SetPlayerPrefForInt("QK.VW.T.I", -42);
  EXPECT_EQ(GameHelper::GetPlayerPrefForInt("QK.VW.T.I"), -42);
  // An integer is encrypted as its decimal text, here "-42".
  EXPECT_EQ(store.GetString("QK.VW.T.I"), Sealed("-42"));
  EXPECT_EQ(store.GetString("QK.VW.T.I.sk"), "1");

  // Deleting must take the companion along; a leftover marker would make a later plain value look
  // encrypted.
  GameHelper::DeletePlayerPrefKey("QK.VW.T.I");
  EXPECT_FALSE(store.Has("QK.VW.T.I"));
  EXPECT_FALSE(store.Has("QK.VW.T.I.sk"));
  EXPECT_EQ(GameHelper::GetPlayerPrefForInt("QK.VW.T.I", 7), 7);
}

TEST_F(GameHelperTest, EveryStoredFormReadsAndWhatDoesNotDecryptReadsAsStored) {
  struct Case {
    const char* what;
    std::optional<std::string> stored;
    std::optional<std::string> companion;
    std::string text;
  };
  // The companion decides: absent or empty means plain, "1" means sealed with the device key, and
  // otherwise it is tried as the key itself. When decoding, decryption or the UTF-8 check fails,
  // the stored text comes back unchanged, not the fallback, which is for absent entries.
  const Case cases[] = {
      {"absent", std::nullopt, std::nullopt, "fallback"},
      {"plain, no companion", "plain", std::nullopt, "plain"},
      {"plain, empty companion", "plain", "", "plain"},
      {"sealed with the key", Sealed("secret"), "1", "secret"},
      {"key kept in the companion", Sealed("old", kOldKey), kOldKey, "old"},
      {"not Base64", "%%%", "1", "%%%"},
      {"sealed with another key", Sealed("x", kOldKey), "1", Sealed("x", kOldKey)},
      {"companion neither marker nor key", Sealed("x"), "2", Sealed("x")},
      {"decrypts to broken UTF-8", Sealed("\xff\xfe"), "1", Sealed("\xff\xfe")},
  };
  for (const Case& c : cases) {
    // Both entries are removed first, or a companion from the case before would change how this
    // one reads.
    store.Delete("k");
    store.Delete("k.sk");
    if (c.stored) store.SetString("k", *c.stored);
    if (c.companion) store.SetString("k.sk", *c.companion);
    EXPECT_EQ(GameHelper::GetPlayerPrefForString("k", "fallback"), c.text) << c.what;
  }
}

TEST_F(GameHelperTest, IntegersFallBackToThePlainEntryOrTheDefault) {
  // The whole text must be a number that fits an int: "3x" is rejected despite its leading digit,
  // and 99999999999 is above 2147483647. A plain text "12" is not an integer entry, so it gives
  // the default too.
  const struct {
    const char* what;
    std::function<void()> write;
    int value;
  } cases[] = {
      {"absent", [] {}, 5},
      {"plain integer", [&] { store.SetInt("n", 12); }, 12},
      {"sealed integer", [&] { store.SetString("n", Sealed("31")), store.SetString("n.sk", "1"); }, 31},
      {"sealed non-number", [&] { store.SetString("n", Sealed("3x")), store.SetString("n.sk", "1"); }, 5},
      {"overflowing", [&] { store.SetString("n", Sealed("99999999999")), store.SetString("n.sk", "1"); }, 5},
      {"a text slot", [&] { store.SetString("n", "12"); }, 5},
  };
  for (const auto& c : cases) {
    store.Delete("n");
    store.Delete("n.sk");
    c.write();
    EXPECT_EQ(GameHelper::GetPlayerPrefForInt("n", 5), c.value) << c.what;
  }
}

TEST_F(GameHelperTest, ReadsFollowEveryWriteToTheStoreDespiteTheCache) {
  GameHelper::SetPlayerPrefForString("QK.VW.T.S", "first");
  EXPECT_EQ(GameHelper::GetPlayerPrefForString("QK.VW.T.S"), "first");
  // Writes behind the helper's back. A cached "first" must not hide the new value, so the cache
  // has to notice changes in the store.
  store.SetString("QK.VW.T.S", Sealed("second"));
  EXPECT_EQ(GameHelper::GetPlayerPrefForString("QK.VW.T.S"), "second");
  // Here only the companion changes. Emptied, it marks the entry as plain, so the ciphertext
  // itself is now the value.
  store.SetString("QK.VW.T.S.sk", "");
  EXPECT_EQ(GameHelper::GetPlayerPrefForString("QK.VW.T.S"), Sealed("second"));
}

TEST(GameHelperWithoutKey, ValuesAreStoredPlainWithAnEmptyCompanion) {
  platform::ManualClock clock;
  platform::MemoryPreferenceStore store;
  engine::Context ctx{Device(clock, store, ""), {}};
  GameHelper::SetPlayerPrefForString("s", "{\"Coin\":1}");
  GameHelper::SetPlayerPrefForInt("i", 9);
  EXPECT_EQ(store.GetString("s"), "{\"Coin\":1}");
  EXPECT_EQ(store.GetString("s.sk"), "");
  // Without a key an integer goes into the store as a real integer, not as text.
  EXPECT_EQ(store.GetInt("i"), 9);
  EXPECT_EQ(GameHelper::GetPlayerPrefForString("s"), "{\"Coin\":1}");
  EXPECT_EQ(GameHelper::GetPlayerPrefForInt("i"), 9);
}

TEST(GameHelperJson, CompressDropsBlanksOutsideStringsOnly) {
  // Spaces, tabs and line breaks go, except inside strings. An escaped quote does not end a
  // string, so the blanks around it in "a \" b" must survive.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"{ \"a\" : 1,\n\t\"b\" : [ 2, 3 ] }", "{\"a\":1,\"b\":[2,3]}"},
      {R"({"say": "hi there", "n": 1})", R"({"say":"hi there","n":1})"},
      {R"({"q": "a \" b", "c": "d e"})", R"({"q":"a \" b","c":"d e"})"},
      // A string ending in an escaped backslash closes at its quote.
      {R"({"path": "C:\\", "name": "x y"})", R"({"path":"C:\\","name":"x y"})"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GameHelper::CompressJsonString(c.in), c.out) << c.in;
}

TEST_F(GameHelperTest, LoginDaysAndDayCountersFollowTheLocalDay) {
  EXPECT_EQ(GameHelper::TodayText(), "2024/3/7");
  GameHelper::RefreshTotalLoginDayCount();
  // A second call on the same day must not count again.
  GameHelper::RefreshTotalLoginDayCount();
  EXPECT_EQ(store.GetInt(GameHelper::Keys::TOTAL_LOGIN_DAY_COUNT), 1);
  // Without an amount the counter grows by 1; with the 3 from the next call the total is 4.
  GameHelper::TodayNeedAddCountForKey("watched");
  GameHelper::TodayNeedAddCountForKey("watched", 3);
  EXPECT_EQ(GameHelper::TodayTotalCountForKey("watched"), 4);

  // An hour later it is the next day in UTC, but not in a zone an hour behind.
  clock.Advance(std::chrono::hours(1));
  // The clock reads 00:30 UTC on 8 March, which at -60 minutes is 23:30 on the 7th, so the day and
  // its counter stand.
  clock.SetZoneOffsetMinutes(-60);
  EXPECT_EQ(GameHelper::TodayText(), "2024/3/7");
  EXPECT_EQ(GameHelper::TodayTotalCountForKey("watched"), 4);

  clock.SetZoneOffsetMinutes(0);
  EXPECT_EQ(GameHelper::TodayText(), "2024/3/8");
  GameHelper::RefreshTotalLoginDayCount();
  EXPECT_EQ(store.GetInt(GameHelper::Keys::TOTAL_LOGIN_DAY_COUNT), 2);
  EXPECT_EQ(store.GetString(GameHelper::Keys::LATEST_LOGIN_DAY_KEY), "2024/3/8");
  // The 4 belonged to the 7th and reads as 0 on the new day. The next addition starts over, giving
  // 2 and not 6.
  EXPECT_EQ(GameHelper::TodayTotalCountForKey("watched"), 0);
  GameHelper::TodayNeedAddCountForKey("watched", 2);
  EXPECT_EQ(GameHelper::TodayTotalCountForKey("watched"), 2);
}

}  // namespace

// The largest unit that fits is used and the rest is cut off: 90 minutes is "1 hour", 26 hours is
// "1 day" and half a minute is "0 min". The plural begins at 2. Once the end has passed, even by 1
// ms, the text for the given key is returned, here "Settings".
TEST_F(GameHelperTest, RemainingTimeReadsInWholeDaysHoursOrMinutes) {
  constexpr int64_t kMinute = 60000;
  const int64_t now = clock.UtcMillis();
  const std::pair<int64_t, const char*> cases[] = {
      {now + 90 * kMinute, "1 hour"},
      {now + kMinute / 2, "0 min"},
      {now + 3 * kMinute, "3 mins"},
      {now + (26 * 60) * kMinute, "1 day"},
      {now + (3 * 24 * 60 + 5) * kMinute, "3 days"},
      {now + 5 * 60 * kMinute, "5 hours"},
      {now - 1, "Settings"},
  };
  for (const auto& [end, text] : cases) EXPECT_EQ(GameHelper::GetRemainTimeText(end, "setting_title"), text);
}
