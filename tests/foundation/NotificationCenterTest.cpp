/*
 * Registers handlers under an observer and a notification name, posts, and compares the calls that
 * were made. The tests cover repeated registration, changes made while a post is running,
 * observers that have been destroyed, and handlers that throw.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/scene/World.h"
#include "foundation/NotificationCenter.h"

namespace {

using Name = NotificationCenter::Name;

struct Observer : engine::Tracked {};

class NotificationCenterTest : public ::testing::Test {
 protected:
  // Declared before the center so that a context is already running when DefaultCenter() is
  // called.
  engine::Context ctx{{}, {}};
  NotificationCenter& center = NotificationCenter::DefaultCenter();
  std::vector<std::string> calls;
};

TEST_F(NotificationCenterTest, FirstHandlerWinsAndArgumentsArrive) {
  Observer a;
  center.AddObserver(&a, Name::WeaponUpgraded, [&](const NotificationCenter::Args& args) {
    // The any_cast must name the exact type that was posted, which is why the sender wraps its
    // text in std::string; a bare literal would arrive as a const char* and make the cast throw.
    calls.push_back(std::any_cast<std::string>(args.at(0)));
  });
  center.AddObserver(&a, Name::WeaponUpgraded, [&] { calls.push_back("second"); });
  center.PostNotification(Name::WeaponUpgraded, {std::string("Sword")});
  EXPECT_EQ(calls, std::vector<std::string>{"Sword"});
}

// In the first post b still runs although a has just removed it, and late has to wait. In the
// second post a adds late again, but it still runs once.
TEST_F(NotificationCenterTest, ChangesDuringAPostTakeEffectFromTheNextPost) {
  Observer a, b, late;
  center.AddObserver(&a, Name::PlayerDeath, [&] {
    calls.push_back("a");
    center.RemoveObserver(&b, Name::PlayerDeath);
    center.AddObserver(&late, Name::PlayerDeath, [&] { calls.push_back("late"); });
  });
  center.AddObserver(&b, Name::PlayerDeath, [&] { calls.push_back("b"); });
  center.PostNotification(Name::PlayerDeath);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  calls.clear();
  center.PostNotification(Name::PlayerDeath);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
}

TEST_F(NotificationCenterTest, DestroyedComponentsAreSkippedAndDropped) {
  engine::Object& object = ctx.GetWorld().Create("listener");
  struct Listener : engine::Component {};
  auto& listener = object.Add<Listener>();
  center.AddObserver(&listener, Name::StatueLevelChanged, [&] { calls.push_back("dead"); });
  object.Destroy();
  ctx.Frame(1 / 60.f);
  center.PostNotification(Name::StatueLevelChanged);
  EXPECT_TRUE(calls.empty());
}

TEST_F(NotificationCenterTest, AThrowingHandlerEndsThePost) {
  Observer a, b;
  // The exception passes out through PostNotification, so b, registered later, is not reached.
  center.AddObserver(&a, Name::MountFenceBuilt, [] { throw std::runtime_error("boom"); });
  center.AddObserver(&b, Name::MountFenceBuilt, [&] { calls.push_back("b"); });
  EXPECT_THROW(center.PostNotification(Name::MountFenceBuilt), std::runtime_error);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
