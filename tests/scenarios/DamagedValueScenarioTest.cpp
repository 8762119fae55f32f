// Each stored value of a profile played well into the chain, in turn cut short, garbled or of the
// wrong type: the game still starts, and every other value comes out of the next save as it was.
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/StorageKey.h"
#include "scenarios/DriverFixture.h"

namespace {

using platform::PreferenceValue;
using platform::PreferenceValues;

constexpr const char* kPlayedTo = "40";

struct SavedProfile {
  PreferenceValues values;
  std::string storageKey;
};

// Keys that only differ in an id at their end (a marker per quest or per level), and the send-once
// markers of one outside service, are read by one piece of code: one of each stands for the rest,
// unless BRISKTOR_EVERY_KEY is set.
std::string Family(const std::string& key) {
  if (std::getenv("BRISKTOR_EVERY_KEY")) return key;
  for (const char* service : {"af_", "fb_", "firebaseAnalytics_"})
    if (key.starts_with(service)) return service;
  const size_t end = key.find_last_not_of("0123456789abcdef-") + 1;
  const bool id = key.find_first_of("0123456789", end) != std::string::npos;
  return id ? key.substr(0, end) : key;
}

// The values that are one record: the device and account ids are fetched anew together, with
// the time the account was made.
std::string Record(const std::string& key) {
  constexpr std::string_view kCompanion = ".sk";
  const std::string value = key.ends_with(kCompanion) ? key.substr(0, key.size() - kCompanion.size()) : key;
  for (const char* identity : {"QK.VW.UM.A", "QK.VW.UM.U", "QK.VW.UM.ACTK"})
    if (value == identity) return "QK.VW.UM.";
  return value;
}

struct Damage {
  const char* name;
  PreferenceValue (*apply)(const PreferenceValue& value);
  // Test logs name the case rather than dumping its bytes.
  friend void PrintTo(const Damage& param, std::ostream* out) { *out << param.name; }
};

PreferenceValue Truncated(const PreferenceValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return text->substr(0, text->size() / 2);
  if (const auto* number = std::get_if<int>(&value)) return *number / 1000;
  return std::trunc(std::get<float>(value) / 1000);
}

PreferenceValue Garbled(const PreferenceValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    std::string garbled = *text;
    for (size_t i = garbled.size() / 3; i < garbled.size() * 2 / 3 + 1 && i < garbled.size(); ++i)
      garbled[i] = static_cast<char>(0xC3 ^ static_cast<unsigned char>(garbled[i]) ^ (i * 37));
    return garbled.empty() ? std::string("\xff{[") : garbled;
  }
  if (std::holds_alternative<int>(value)) return -2'000'000'011;
  return -3.0e30f;
}

PreferenceValue WronglyTyped(const PreferenceValue& value) {
  if (std::holds_alternative<std::string>(value)) return 7;
  return std::string("seven");
}

class DamagedValue : public DriverFixture, public testing::WithParamInterface<Damage> {
 protected:
  // A profile the bot played to quest kPlayedTo, as the driver saved it on leaving.
  static const SavedProfile& Played() {
    static const SavedProfile saved = [] {
      {
        auto driver = MakeDriver(3, 0);
        const nlohmann::json played = Run(*driver, std::string("play ") + kPlayedTo);
        EXPECT_TRUE(played.value("ok", false)) << played.dump();
        Run(*driver, "quit");
      }
      SavedProfile profile;
      platform::SqlitePreferenceStore store(ProfileDir() / "preferences.sqlite");
      profile.values = store.Committed();
      profile.storageKey = platform::StorageKey::Resolve(ProfileDir(), "");
      return profile;
    }();
    return saved;
  }

  struct Launched {
    PreferenceValues saved;
    std::string scene;
    std::vector<std::string> errors;
  };

  // Starts the game on these values, plays a little on the island and leaves; what it saved.
  static Launched Launch(PreferenceValues values, const std::string& storageKey) {
    platform::MemoryPreferenceStore store(std::move(values));
    platform::ManualClock clock(1'767'312'000'000);
    platform::Platform device;
    device.clock = &clock;
    device.preferences = &store;
    device.storageKey = storageKey;
    engine::ContextOptions options;
    options.audio = false;
    options.seed = 5;
    app::Game game(device, options);
    for (int frame = 0; frame < 180; ++frame) {
      clock.Advance(std::chrono::milliseconds(17));
      game.Frame(1 / 60.f);
    }
    Launched launched;
    launched.scene = game.Ctx().GetWorld().ActiveScene().Name();
    launched.errors = game.Ctx().GetLog().Errors();
    game.Quit();
    launched.saved = store.Committed();
    return launched;
  }
};

TEST_P(DamagedValue, LeavesTheGameStartingAndEveryOtherValueAsItWas) {
  const SavedProfile& profile = Played();
  ASSERT_GT(profile.values.size(), 100u) << "a profile well into the chain";

  // What changes on every launch anyway (login days, time stamps, the event queue).
  const Launched control = Launch(profile.values, profile.storageKey);
  ASSERT_EQ(control.scene, "BrisktorScene");
  std::set<std::string> changing;
  for (const auto& [key, value] : profile.values) {
    const auto after = control.saved.find(key);
    if (after == control.saved.end() || after->second != value) changing.insert(key);
  }

  std::set<std::string> families;
  int damaged = 0;
  for (const auto& [key, value] : profile.values) {
    if (!families.insert(Family(key)).second) continue;
    ++damaged;
    SCOPED_TRACE(key);
    PreferenceValues values = profile.values;
    values[key] = GetParam().apply(value);
    const Launched launched = Launch(values, profile.storageKey);
    EXPECT_EQ(launched.scene, "BrisktorScene") << "the game starts";
    for (const auto& [other, kept] : profile.values) {
      if (Record(other) == Record(key) || changing.contains(other)) continue;
      const auto after = launched.saved.find(other);
      EXPECT_TRUE(after != launched.saved.end() && after->second == kept) << other << " was changed or lost";
    }
  }
  EXPECT_GT(damaged, 20);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedValue,
                         testing::Values(Damage{"Truncated", Truncated}, Damage{"Garbled", Garbled},
                                         Damage{"WronglyTyped", WronglyTyped}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
