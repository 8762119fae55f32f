/*
 * Checks when timers fire, on which clock, and what happens when ticks cancel, destroy or throw. A
 * timer is described by After or Every plus options and is started by Do, which returns a handle
 * for cancelling it. Callbacks count or log into locals of the test, and stepping frames makes
 * them run.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/time/Scheduler.h"
#include "engine/time/TimeFixture.h"
#include "engine/time/Timer.h"

namespace {

using namespace std::chrono_literals;
using brisktor_test::TimeTest;
using engine::After;
using engine::Every;
using engine::TimerHandle;

class Timers : public TimeTest {};

struct TimingCase {
  std::string name;
  // A factory and not a ready timer, so that the timer is made only after the case has set up its
  // own context.
  std::function<engine::Timer()> make;
  float scale;
  int frames;
  float dt;
  int expected;  // calls in all, Do included
  // Calls already made when Do returns, before any frame; they are also part of expected.
  int expectedInsideDo;
};

TEST_F(Timers, FireOnTheirClockAtTheirTimes) {
  const float frame = 1 / 60.f;
  const std::vector<TimingCase> cases = {
      {"after fires once when due", [] { return After(0.1s); }, 1, 6, frame, 1, 0},
      {"after waits for its delay", [] { return After(0.1s); }, 1, 5, frame, 0, 0},
      {"milliseconds", [] { return After(250ms); }, 1, 15, frame, 1, 0},
      {"plain seconds", [] { return After(0.25f); }, 1, 14, frame, 0, 0},
      {"every ticks per period", [] { return Every(0.1s); }, 1, 60, frame, 10, 0},
      {"a long frame catches up", [] { return Every(0.1s); }, 1, 1, 1.f, 10, 0},
      {"zero period ticks once a frame", [] { return Every(0s); }, 1, 1, 1.f, 1, 0},
      {"first at once runs inside Do", [] { return Every(1s).FirstAtOnce(); }, 1, 60, frame, 2, 1},
      {"first after zero is the next frame", [] { return Every(1s).FirstAfter(0s); }, 1, 1, frame, 1, 0},
      {"game time stops at scale zero", [] { return After(0.1s); }, 0, 60, frame, 0, 0},
      {"game time follows the scale", [] { return After(1s); }, 2, 30, frame, 1, 0},
      {"unscaled runs at scale zero", [] { return After(0.1s).Unscaled(); }, 0, 6, frame, 1, 0},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case steps this context and not the fixture's, so leftover timers or a changed scale
    // cannot leak into the next case.
    engine::Context context({}, {});
    context.GetClock().SetScale(c.scale);
    int calls = 0;
    c.make().Do([&] { ++calls; });
    EXPECT_EQ(calls, c.expectedInsideDo);
    for (int i = 0; i < c.frames; ++i) context.Frame(c.dt);
    EXPECT_EQ(calls, c.expected);
  }
}

TEST_F(Timers, TicksMayCancelThemselvesAndMakeOrCancelOthers) {
  std::vector<std::string> log;
  TimerHandle self;
  int selfTicks = 0;
  self = Every(0s).Do([&] {
    log.push_back("self");
    if (++selfTicks == 2) self.Cancel();
  });
  // Declared before the killer, whose callback refers to it, but filled in afterwards. The killer
  // therefore ticks first in the frame and cancels the victim before its turn.
  TimerHandle victim;
  Every(0s).Do([&] {
    log.push_back("killer");
    victim.Cancel();
    // Made inside a tick: waits for the next one.
    After(0s).Do([&] { log.push_back("child"); });
  });
  victim = After(0s).Do([&] { log.push_back("victim"); });

  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"self", "killer"}));
  EXPECT_FALSE(victim.Active());
  Frames(2);
  // Frame two runs self for the last time, then killer, then the child made in frame one. Frame
  // three has only killer and the child made in frame two.
  EXPECT_EQ(log, (std::vector<std::string>{"self", "killer", "self", "killer", "child", "killer", "child"}));
  EXPECT_FALSE(self.Active());
}

struct Counter : engine::Component {};

TEST_F(Timers, BoundTimersRunWhileInactiveAndEndWithTheirOwner) {
  engine::Object& object = Make("dialog");
  Counter& counter = object.Add<Counter>();
  int objectTicks = 0, componentTicks = 0;
  Every(0.1s).BoundTo(object).Do([&] { ++objectTicks; });
  TimerHandle componentTimer = Every(0.1s).BoundTo(counter).Do([&] { ++componentTicks; });

  object.SetActive(false);
  Seconds(0.3);
  object.SetActive(true);
  EXPECT_EQ(objectTicks, 3);
  EXPECT_EQ(componentTicks, 3);

  counter.Destroy();
  // The timer ends as soon as its component is destroyed, with no frame in between. The timer
  // bound to the object keeps going and gains two ticks in the next 0.2 s.
  EXPECT_FALSE(componentTimer.Active());
  Seconds(0.2);
  EXPECT_EQ(objectTicks, 5);
  EXPECT_EQ(componentTicks, 3);

  object.Destroy();
  Seconds(0.2);
  EXPECT_EQ(objectTicks, 5);
}

TEST_F(Timers, AnObjectDestroyedInsideItsOwnTickTicksNoMore) {
  engine::Object& dialog = Make("dialog");
  int ticks = 0;
  Every(0.1s).BoundTo(dialog).Do([&] {
    ++ticks;
    dialog.Destroy();
  });
  // The owner is checked between the catch-up ticks, so destroying the dialog in the first one
  // drops the other nine.
  Frames(1, 1.f);  // ten periods are due in this frame
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(ctx.GetWorld().FindByPath("dialog"), nullptr);
}

TEST_F(Timers, AThrowingTickGoesToTheSinkAndOthersStillRun) {
  std::vector<std::string> errors;
  ctx.GetScheduler().SetErrorSink([&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      errors.emplace_back(ex.what());
    }
  });
  int later = 0;
  Every(0s).Do([] { throw std::runtime_error("broken"); });
  Every(0s).Do([&] { ++later; });
  Frames(2);
  // Two entries from two frames: a throwing tick is reported but does not end its timer, and the
  // timer made after it still runs in both frames.
  EXPECT_EQ(errors, (std::vector<std::string>{"broken", "broken"}));
  EXPECT_EQ(later, 2);
}

}  // namespace
