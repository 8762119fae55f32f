/*
 * Starts whole games on a profile folder and checks what a later launch, or a separate reader of
 * the same database, finds there. A GameRun is one launch; the tests close it with a block, so
 * that its game and store are gone before Stored or another GameRun opens the same preferences
 * file. How a run ends decides what survives: Quit and EnterBackground save the inventory, while
 * plain destruction does not. Further tests follow the background and foreground notices, and
 * start the game on inventory values damaged beforehand.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/Game.h"
#include "engine/scene/World.h"
#include "foundation/NotificationCenter.h"
#include "platform/Crypto.h"
#include "platform/ManualClock.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/StorageKey.h"
#include "platform/TempFolder.h"
#include "shell/GameCenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/lifecycle/AppStatusPresenter.h"
#include "shell/package/PackageManager.h"

namespace {

using G = GoodsType;
using Name = NotificationCenter::Name;
constexpr const char* kInventory = "QK.VW.PM.SGK";
constexpr const char* kMusic = "QK.VW.SM.MK";

// One run of the game on a profile folder, as the desktop app starts it.
struct GameRun {
  // The device points at this run's own clock and store, so both are wired in before the game is
  // built. Resolving the storage key from the profile folder gives a later run on that folder the
  // same key, without which it could not read the inventory sealed by an earlier one. The ten
  // frames carry the launch far enough for Package to be used straight afterwards.
  explicit GameRun(const TempFolder& profile) : store(profile / "preferences.sqlite") {
    device.clock = &clock;
    device.preferences = &store;
    device.storageKey = platform::StorageKey::Resolve(profile.Path(), "");
    game = std::make_unique<app::Game>(device, engine::ContextOptions{});
    Frames(10);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) game->Frame(1 / 60.f);
  }
  // Goes through the GameCenter singleton and not through game, so the tests keep one run alive at
  // a time and call this after the constructor's frames.
  PackageManager& Package() { return GameCenter::Instance()->GetPackageManager(); }

  // Members are destroyed in reverse order: the game goes first, while the clock and store that
  // device points to still exist. Keep game last.
  platform::ManualClock clock{1709854200000};
  platform::SqlitePreferenceStore store;
  platform::Platform device;
  std::unique_ptr<app::Game> game;
};

// Opens a store of its own, so the result shows what reached the file and not what a run still
// holds in memory.
platform::PreferenceValues Stored(const TempFolder& profile) {
  return platform::SqlitePreferenceStore(profile / "preferences.sqlite").Committed();
}

// A missing key or a value of another type comes back as a marker text instead of throwing, so a
// failed comparison shows which of the two happened.
std::string Text(const platform::PreferenceValues& values, const std::string& key) {
  const auto it = values.find(key);
  if (it == values.end()) return "<absent>";
  const std::string* text = std::get_if<std::string>(&it->second);
  return text ? *text : "<not a text>";
}

TEST(Lifecycle, ClosingAndRelaunchingKeepsInventoryAndSettings) {
  TempFolder profile;
  std::string key;
  {
    GameRun first(profile);
    // Copied out because the run is gone by the time the stored text is decrypted.
    key = first.device.storageKey;
    first.Package().AddGoods(G::Coin, 120);
    first.Package().AddGoods(G::Wood, 35);
    // The later read passes 1 as its default, so a setting that was lost would show up as 1 and
    // not as 0.
    first.store.SetInt(kMusic, 0);
    first.Frames(1);
    first.game->Quit();
  }

  const platform::PreferenceValues stored = Stored(profile);
  // The companion entry under the ".sk" suffix holds a mark that the inventory is encrypted, not
  // the key itself.
  EXPECT_EQ(Text(stored, std::string(kInventory) + ".sk"), "1");
  EXPECT_EQ(GameHelper::Decrypt(Text(stored, kInventory), key), R"({"Coin":120,"Wood":35})");
  // The key must not turn up in a name or a text value. Integers have no text to search.
  for (const auto& [name, value] : stored) {
    EXPECT_EQ(name.find(key), std::string::npos);
    if (const auto* text = std::get_if<std::string>(&value)) {
      EXPECT_EQ(text->find(key), std::string::npos) << name;
    }
  }
  struct stat keyFile {};
  ASSERT_EQ(::stat((profile / platform::StorageKey::kFileName).c_str(), &keyFile), 0);
  // The mask drops the file type bits and keeps the permissions: read and write for the owner,
  // nothing for group or others.
  EXPECT_EQ(keyFile.st_mode & 0777, 0600u);

  GameRun second(profile);
  EXPECT_EQ(second.Package().CountForGoodsType(G::Coin), 120);
  EXPECT_EQ(second.Package().CountForGoodsType(G::Wood), 35);
  EXPECT_EQ(second.store.GetInt(kMusic, 1), 0);
}

TEST(Lifecycle, AKillLosesWhatCameAfterTheLastTripToTheBackground) {
  TempFolder profile;
  {
    GameRun first(profile);
    first.Package().AddGoods(G::Coin, 5);
    // Going to the background saves the 5 coins. The 7 gained after the return are followed by
    // neither a background nor a Quit, so the next launch finds 5 and not 12.
    first.game->EnterBackground();
    first.game->EnterForeground();
    first.Package().AddGoods(G::Coin, 7);
    first.Frames(2);
  }
  GameRun second(profile);
  EXPECT_EQ(second.Package().CountForGoodsType(G::Coin), 5);
}

TEST(Lifecycle, OnlyARealReturnFromTheBackgroundIsAForeground) {
  TempFolder profile;
  GameRun run(profile);
  std::vector<Name> posts;
  engine::Tracked observer;
  // Both names share one list, so the order of the posts is checked along with their number.
  for (Name name : {Name::ApplicationDidEnterBackground, Name::ApplicationDidEnterForeground})
    NotificationCenter::DefaultCenter().AddObserver(&observer, name,
                                                    [&posts, name] { posts.push_back(name); });

  run.Frames(5);
  EXPECT_TRUE(posts.empty()) << "the resume reported at launch";
  run.game->EnterBackground();
  run.game->EnterForeground();
  run.game->Quit();
  // Quit counts as one more trip to the background, with no foreground after it, which makes three
  // posts for the three calls.
  EXPECT_EQ(posts,
            (std::vector<Name>{Name::ApplicationDidEnterBackground, Name::ApplicationDidEnterForeground,
                               Name::ApplicationDidEnterBackground}));

  // The ordered JSON type keeps keys as they were inserted, which is what lets the test compare
  // their order.
  const nlohmann::ordered_json progress = GameHelper::CurrentProgressDict();
  std::vector<std::string> keys;
  for (const auto& [name, value] : progress.items()) keys.push_back(name);
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "progress", "total_progress", "statue_level", "weapon_type",
                                            "weapon_star"}));
  EXPECT_EQ(progress["statue_level"], "1");
  EXPECT_EQ(progress["weapon_type"], "Bow_by_plot") << "the prologue lends the hunter's bow";
}

TEST(Lifecycle, APauseBeforeTheRootExistsSavesNothingAndMakesNoRoot) {
  platform::ManualClock clock;
  platform::Platform device;
  device.clock = &clock;
  engine::Context ctx(device, {});
  int backgrounds = 0;
  engine::Tracked observer;
  NotificationCenter::DefaultCenter().AddObserver(&observer, Name::ApplicationDidEnterBackground,
                                                  [&] { ++backgrounds; });
  // Called for its side effect, as the result is dropped: the presenter has to exist before the
  // resume and pause for this test to cover it.
  AppStatusPresenter::Instance();
  ctx.Resume();
  ctx.Pause();
  EXPECT_EQ(backgrounds, 1);
  EXPECT_FALSE(GameCenter::IsNotNull());
  EXPECT_TRUE(GameHelper::CurrentProgressDict().empty());
}

// A damaged or wrongly typed inventory must neither stop the game nor touch the values beside
// it; what can still be read is kept.
TEST(Lifecycle, DamagedStoredValuesNeverCrashOrReplaceGoodData) {
  // The runs below use the key of their own profile, so text sealed with this one stays closed to
  // them unless the companion entry supplies it.
  const std::string otherKey(32, 'o');
  const std::string goodJson = R"({"Coin":9})";
  const struct {
    const char* what;
    std::function<void(platform::PreferenceStore&)> damage;
    // The count expected both in the first run on the damaged store and in the relaunch: 9 where
    // goodJson can be recovered, 0 where it cannot.
    int coins;
  } cases[] = {
      {"an integer slot", [](auto& s) { s.SetInt(kInventory, 77); }, 0},
      {"not Base64", [](auto& s) { s.SetString(kInventory, "%%%"), s.SetString("QK.VW.PM.SGK.sk", "1"); }, 0},
      {"sealed with a lost key",
       [&](auto& s) {
         s.SetString(kInventory, *GameHelper::Encrypt(goodJson, otherKey)),
             s.SetString("QK.VW.PM.SGK.sk", "1");
       },
       0},
      {"truncated JSON", [](auto& s) { s.SetString(kInventory, R"({"Coin":9)"); }, 0},
      {"a text companion that is an integer",
       [&](auto& s) { s.SetString(kInventory, goodJson), s.SetInt("QK.VW.PM.SGK.sk", 1); }, 9},
      {"plain JSON marked encrypted",
       [&](auto& s) { s.SetString(kInventory, goodJson), s.SetString("QK.VW.PM.SGK.sk", "1"); }, 9},
      {"the key kept in the companion",
       [&](auto& s) {
         s.SetString(kInventory, *GameHelper::Encrypt(goodJson, otherKey)),
             s.SetString("QK.VW.PM.SGK.sk", otherKey);
       },
       9},
  };
  for (const auto& c : cases) {
    TempFolder profile;
    {
      platform::SqlitePreferenceStore store(profile / "preferences.sqlite");
      c.damage(store);
      store.SetInt(kMusic, 0);
      store.SetString("QK.VW.QM.FLAG", "kept");
      // The damage and its two neighbours are written out and the store closed before the game
      // opens the same file.
      store.Commit();
      store.Flush();
    }
    {
      GameRun run(profile);
      ASSERT_TRUE(GameCenter::IsNotNull()) << c.what;
      EXPECT_EQ(run.Package().CountForGoodsType(G::Coin), c.coins) << c.what;
      // Quitting saves over the damaged slot, so the relaunch below reads what the game wrote and
      // must come to the same count.
      run.game->Quit();
    }
    const platform::PreferenceValues stored = Stored(profile);
    EXPECT_EQ(Text(stored, "QK.VW.QM.FLAG"), "kept") << c.what;
    // A vanished key makes at throw and a changed type makes get throw, so either one fails the
    // test too.
    EXPECT_EQ(std::get<int>(stored.at(kMusic)), 0) << c.what;
    GameRun again(profile);
    EXPECT_EQ(again.Package().CountForGoodsType(G::Coin), c.coins) << c.what;
  }
}

}  // namespace
