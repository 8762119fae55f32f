/*
 * Checks that a profile folder can be held by one lock at a time, and that a folder where no lock
 * file can be made does not stop the game.
 */
#include "platform/ProfileLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "platform/TempFolder.h"

namespace {

using platform::ProfileInUse;
using platform::ProfileLock;

TEST(ProfileLock, ASecondHolderIsRefusedNamingTheProfileAndTheFirstCopy) {
  TempFolder folder;
  // Held in an optional so that reset can release the lock midway, before the profile is taken
  // again.
  std::optional<ProfileLock> first(std::in_place, folder.Path());
  try {
    ProfileLock second(folder.Path());
    FAIL() << "a second copy took the profile";
  } catch (const ProfileInUse& refused) {
    const std::string message = refused.what();
    EXPECT_NE(message.find(folder.Path().string()), std::string::npos) << message;
    // Both locks live in this process, so the holder's id in the message is our own.
    EXPECT_NE(message.find(std::to_string(::getpid())), std::string::npos) << message;
  }
  first.reset();
  EXPECT_NO_THROW(ProfileLock again(folder.Path())) << "closing the first copy frees the profile";
}

TEST(ProfileLock, AProfileWithoutRoomForTheLockIsPlayedUnlocked) {
  TempFolder folder;
  // A file where the profile folder should be: no lock file can be made there.
  { std::ofstream(folder / "profile") << "x"; }
  EXPECT_NO_THROW(ProfileLock lock(folder / "profile"));
}

}  // namespace
