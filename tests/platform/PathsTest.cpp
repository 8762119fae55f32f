/*
 * Resolves the profile folder and settings file from two explicit choices and a made-up
 * environment, and checks which source wins: the caller's path, then an absolute XDG variable,
 * then a folder under HOME.
 */
#include <gtest/gtest.h>

#include "platform/FakeEnvironment.h"
#include "platform/Paths.h"

namespace {

const auto Fake = FakeEnvironment;

TEST(Paths, FollowXdgUnlessTheCallerChooses) {
  using platform::Paths;
  const auto home = Fake({{"HOME", "/home/ada"}});
  EXPECT_EQ(Paths::Resolve({}, {}, home).profileDir, "/home/ada/.local/share/brisktor");
  EXPECT_EQ(Paths::Resolve({}, {}, home).settingsFile, "/home/ada/.config/brisktor/settings.json");

  const auto xdg = Fake({{"HOME", "/home/ada"}, {"XDG_DATA_HOME", "/data"}, {"XDG_CONFIG_HOME", "/conf"}});
  EXPECT_EQ(Paths::Resolve({}, {}, xdg).profileDir, "/data/brisktor");
  EXPECT_EQ(Paths::Resolve({}, {}, xdg).settingsFile, "/conf/brisktor/settings.json");
  EXPECT_EQ(Paths::Resolve({}, {}, xdg).PreferencesFile(), "/data/brisktor/preferences.sqlite");

  // A relative XDG value is to be ignored.
  EXPECT_EQ(Paths::Resolve({}, {}, Fake({{"HOME", "/h"}, {"XDG_DATA_HOME", "rel"}})).profileDir,
            "/h/.local/share/brisktor");

  // The XDG variables are set here too, so the explicit paths must beat them. They are used as
  // given, with no brisktor folder appended.
  const auto chosen = Paths::Resolve("/tmp/p", "/tmp/s.json", xdg);
  EXPECT_EQ(chosen.profileDir, "/tmp/p");
  EXPECT_EQ(chosen.settingsFile, "/tmp/s.json");
}

}  // namespace
