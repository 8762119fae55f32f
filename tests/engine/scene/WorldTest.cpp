/*
 * Drives a World through whole frames and checks when component callbacks run, which overrides the
 * frame loop reaches, when destroyed objects vanish, and how transforms combine. The callback
 * tests attach components that write to a log or counters owned by the test, then compare the
 * result after calls to Context::Frame. The log and counters live outside the components, so they
 * can still be read after a component is gone.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/scene/World.h"

namespace {

using engine::Component;
using engine::Context;
using engine::Object;

struct Recorder : Component {
  // Borrowed from the test, which must keep the vector alive until the last callback, OnDestroy
  // included.
  std::vector<std::string>* log;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  void OnCreate() override { log->push_back("create"); }
  void OnEnable() override { log->push_back("enable"); }
  void OnStart() override { log->push_back("start"); }
  void OnUpdate(float) override { log->push_back("update"); }
  void OnDisable() override { log->push_back("disable"); }
  void OnDestroy() override { log->push_back("destroy"); }
};

// Add runs create and enable before it returns, while start and update wait for the first frame.
// Switching off and on again adds disable and enable but no second start. Destroy comes before the
// second frame, so that frame logs no further update.
TEST(World, CallbacksRunInLifecycleOrder) {
  Context ctx({}, {});
  std::vector<std::string> log;
  Object& o = ctx.GetWorld().Create("a");
  o.Add<Recorder>(&log);
  EXPECT_EQ(log, (std::vector<std::string>{"create", "enable"}));
  ctx.Frame(1 / 60.f);
  o.SetActive(false);
  o.SetActive(true);
  o.Destroy();
  ctx.Frame(1 / 60.f);
  EXPECT_EQ(log, (std::vector<std::string>{"create", "enable", "start", "update", "disable", "enable",
                                           "disable", "destroy"}));
}

// Frame calls overridden out of public reach, or in a class between, are still called.
struct Counts {
  int update = 0, fixed = 0, late = 0;
};
struct Counting : Component {
  explicit Counting(Counts* c) : counts(c) {}
  Counts* counts;
};
class PrivateUpdate : public Counting {
 public:
  using Counting::Counting;

 private:
  // Private here, so a call naming PrivateUpdate would not compile; virtual dispatch through the
  // base still arrives.
  void OnUpdate(float) override { ++counts->update; }
};
class ProtectedFixed : public Counting {
 public:
  using Counting::Counting;

 protected:
  void OnFixedUpdate(float) override { ++counts->fixed; }
};
struct LateBase : Counting {
  using Counting::Counting;
  void OnLateUpdate(float) override { ++counts->late; }
};
struct LateHeir : LateBase {
  using LateBase::LateBase;
};
struct PrivateHeir : PrivateUpdate {
  using PrivateUpdate::PrivateUpdate;
};

TEST(World, FrameCallsReachOverridesOfEveryKind) {
  // The trait is true while a class still has Component's own empty-handed version of the
  // callback, and turns false once the class or a base between overrides it, whatever the access.
  static_assert(engine::kInheritsOnUpdate<Component> && engine::kInheritsOnUpdate<LateHeir>);
  static_assert(!engine::kInheritsOnUpdate<PrivateUpdate> && !engine::kInheritsOnUpdate<PrivateHeir>);
  static_assert(!engine::kInheritsOnFixedUpdate<ProtectedFixed> && !engine::kInheritsOnLateUpdate<LateHeir>);
  Context ctx({}, {});
  Counts counts;
  Object& o = ctx.GetWorld().Create("a");
  o.Add<PrivateUpdate>(&counts);
  o.Add<PrivateHeir>(&counts);
  o.Add<ProtectedFixed>(&counts);
  o.Add<LateHeir>(&counts);
  for (int i = 0; i < 3; ++i) ctx.Frame(1 / 30.f);
  // Two components count updates over three frames, giving 6. LateHeir alone counts late updates,
  // giving 3. Fixed updates depend on the fixed step, so the test asks only for more than zero.
  EXPECT_EQ(counts.update, 6);
  EXPECT_GT(counts.fixed, 0);
  EXPECT_EQ(counts.late, 3);
}

// Adding to an inactive object postpones even OnCreate, so the log stays empty through a whole
// frame. The callbacks held back then run in the usual order once the object is active.
TEST(World, InactiveObjectsWaitWithCreationAndStart) {
  Context ctx({}, {});
  std::vector<std::string> log;
  Object& o = ctx.GetWorld().Create("a");
  o.SetActive(false);
  o.Add<Recorder>(&log);
  ctx.Frame(1 / 60.f);
  EXPECT_TRUE(log.empty());
  o.SetActive(true);
  ctx.Frame(1 / 60.f);
  EXPECT_EQ(log, (std::vector<std::string>{"create", "enable", "start", "update"}));
}

TEST(World, HandlesReadNullAfterTheEndOfTheFrame) {
  Context ctx({}, {});
  Object& parent = ctx.GetWorld().Create("parent");
  Object& child = parent.CreateChild("child");
  engine::Handle<Object> handle(&child);
  // Destroy hides the whole subtree from path lookup at once but leaves the objects in memory
  // until the frame ends, which is why the handle still reads true here.
  parent.Destroy();
  EXPECT_TRUE(handle);
  EXPECT_EQ(ctx.GetWorld().FindByPath("parent/child"), nullptr);
  ctx.Frame(1 / 60.f);
  EXPECT_FALSE(handle);
  EXPECT_EQ(ctx.GetWorld().ObjectCount(), 0u);
}

TEST(World, TransformsComposeThroughParents) {
  Context ctx({}, {});
  Object& parent = ctx.GetWorld().Create("parent");
  parent.SetLocalPosition({1, 0, 0});
  parent.SetLocalRotation(engine::Euler(0, 90, 0));
  Object& child = parent.CreateChild("child");
  child.SetLocalPosition({0, 0, 2});
  // The 90 degree turn about y carries the local offset (0, 0, 2) to (2, 0, 0), and the parent's
  // position adds (1, 0, 0), giving (3, 0, 0).
  const engine::Vec3 p = child.Position();
  EXPECT_NEAR(p.x, 3, 1e-5);
  EXPECT_NEAR(p.z, 0, 1e-5);
  // Detaching keeps the world pose: the local values are rewritten so that x stays 3 and the turn
  // stays 90 degrees.
  child.SetParent(nullptr);
  EXPECT_NEAR(child.Position().x, 3, 1e-5);
  EXPECT_NEAR(engine::EulerAngles(child.Rotation()).y, 90, 1e-3);
}

}  // namespace
