/*
 * Exercises coroutine tasks: when they resume, how results and exceptions travel, and how they are
 * cancelled or released. A task runs at once up to its first suspension, and later progress
 * happens as the fixture steps frames. Tests watch it through a log, through messages gathered by
 * the scheduler's error sink, and through Guard counters that show when a coroutine's locals are
 * destroyed.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Task.h"
#include "engine/time/TimeFixture.h"
#include "engine/time/Wait.h"

namespace {

using namespace std::chrono_literals;
using brisktor_test::TimeTest;
using engine::Task;

// Counts its own destruction, as a coroutine local would release what it holds.
struct Guard {
  // Points to a counter outside the coroutine, so the count can be read after the coroutine's
  // frame is gone.
  int* released;
  ~Guard() { ++*released; }
};

class Tasks : public TimeTest {
 protected:
  Tasks() {
    // Rethrowing is the way to read an exception_ptr. The message is copied because the exception
    // object may not outlive the handler.
    ctx.GetScheduler().SetErrorSink([this](std::exception_ptr e) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& ex) {
        errors.emplace_back(ex.what());
      }
    });
  }
  std::vector<std::string> log;
  std::vector<std::string> errors;
};

TEST_F(Tasks, RunAtOnceThenResumeOnTheirClocks) {
  bool ready = false;
  int checks = 0;
  // The closure has to outlive the coroutine, since the suspended body reaches its captures
  // through the lambda object. Keeping it in a named local does that; calling a temporary lambda
  // would not.
  auto body = [&]() -> Task<void> {
    log.push_back("start");
    co_await engine::NextFrame();
    log.push_back("next frame");
    co_await engine::Delay(0.5s);
    log.push_back("game delay");
    co_await engine::RealDelay(0.5s);
    log.push_back("real delay");
    co_await engine::WaitUntil([&] {
      ++checks;
      return ready;
    });
    log.push_back("ready");
    co_await engine::Milliseconds(100);
    log.push_back("ms");
  };
  Task<void> task = body();
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  Frames(1);
  EXPECT_EQ(log.back(), "next frame");
  Seconds(0.5);
  EXPECT_EQ(log.back(), "game delay");
  // With game time stopped, only a wait on real time can finish in the next half second. The
  // WaitUntil condition is also polled while the scale is zero.
  SetTimeScale(0);
  Seconds(0.5);
  EXPECT_EQ(log.back(), "real delay");
  Frames(3);
  EXPECT_EQ(checks, 4);  // once when awaited, then once a frame
  ready = true;
  SetTimeScale(1);
  Frames(1);
  EXPECT_EQ(log.back(), "ready");
  Seconds(0.1);
  EXPECT_EQ(log.back(), "ms");
  EXPECT_TRUE(task.Done());
}

// The two children wait 0.1 s each, one after the other, so 0.3 s covers both. The first gives 7
// and the second throws into the parent's try block. Because the parent awaited it, the error does
// not reach the sink.
TEST_F(Tasks, AwaitingGivesTheValueOrRethrows) {
  auto child = [&](bool fail) -> Task<int> {
    co_await engine::Delay(0.1s);
    if (fail) throw std::runtime_error("no signal");
    co_return 7;
  };
  auto parent = [&]() -> Task<std::string> {
    const int value = co_await child(false);
    try {
      co_await child(true);
    } catch (const std::runtime_error& e) {
      co_return std::to_string(value) + " " + e.what();
    }
    co_return "not reached";
  };
  Task<std::string> task = parent();
  Seconds(0.3);
  ASSERT_TRUE(task.Done());
  EXPECT_EQ(task.Result(), "7 no signal");
  EXPECT_TRUE(errors.empty());
}

TEST_F(Tasks, AnExceptionNobodyAwaitsGoesToTheSinkOnce) {
  auto failing = [&](bool early) -> Task<void> {
    if (!early) co_await engine::NextFrame();
    throw std::runtime_error(early ? "early" : "late");
  };
  auto awaiting = [&]() -> Task<void> {
    try {
      co_await failing(true);  // finished before it was awaited: still caught here
    } catch (const std::runtime_error&) {
      log.push_back("caught");
    }
  };
  awaiting();
  // The returned task is dropped at once, yet the coroutine goes on and throws in a later frame.
  // With no awaiter to receive it, the exception is reported to the sink, and further frames do
  // not repeat it.
  failing(false);
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"caught"}));
  EXPECT_EQ(errors, (std::vector<std::string>{"late"}));
}

TEST_F(Tasks, CancellingEndsTheTaskAndWhatItAwaitsAndWakesItsAwaiter) {
  engine::CancellationToken token;
  int released = 0;
  auto inner = [&]() -> Task<void> {
    Guard guard{&released};
    co_await engine::Delay(10s);
    log.push_back("inner went on");
  };
  auto middle = [&]() -> Task<void> {
    Guard guard{&released};
    co_await inner();
    log.push_back("middle went on");
  };
  auto outer = [&]() -> Task<void> {
    Task<void> running = middle();
    // The token is tied to middle alone. Cancelling it also ends inner, which middle is awaiting,
    // while outer is woken with TaskCancelled and carries on.
    running.CancelWith(token);
    try {
      co_await running;
    } catch (const engine::TaskCancelled&) {
      log.push_back("outer saw the cancel");
    }
  };
  Task<void> task = outer();
  Frames(1);
  token.Cancel();
  EXPECT_EQ(released, 0);  // ends at the next tick, not inside Cancel
  Frames(1);
  // One count from inner and one from middle: both coroutine frames have been destroyed, without
  // running the lines after their awaits.
  EXPECT_EQ(released, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"outer saw the cancel"}));
  EXPECT_TRUE(task.Done());
  // Goes past the 10 s delay to show that the abandoned wait wakes nothing. Cancellation is not
  // reported to the error sink either.
  Seconds(11);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_TRUE(errors.empty());
}

struct Ship : engine::Component {
  std::vector<std::string>* log = nullptr;
  bool* ownerAliveAtRelease = nullptr;

  // A member coroutine: its frame must go while the ship still exists.
  Task<void> Sail() {
    // Its destructor runs when the coroutine frame is destroyed and records whether the ship's
    // handle still reads as alive at that moment.
    struct Check {
      engine::Handle<Ship> ship;
      bool* alive;
      ~Check() { *alive = static_cast<bool>(ship); }
    } check{this, ownerAliveAtRelease};
    while (true) {
      co_await engine::Delay(0.1s);
      log->push_back("sail");
    }
  }
};

TEST_F(Tasks, ABoundTaskEndsBeforeItsObjectIsDeletedAndRunsWhileInactive) {
  engine::Object& object = Make("ship");
  Ship& ship = object.Add<Ship>();
  bool aliveAtRelease = false;
  ship.log = &log;
  ship.ownerAliveAtRelease = &aliveAtRelease;
  // Both pointers must be set before this call, because Sail starts running immediately and copies
  // ownerAliveAtRelease into its local check.
  Task<void> task = ship.Sail();
  task.BoundTo(ship);
  object.SetActive(false);
  // Being inactive does not pause a bound task: two delays of 0.1 s pass and two entries appear.
  Seconds(0.2);
  EXPECT_EQ(log.size(), 2u);
  Frames(1);
  object.Destroy();  // between ticks: deleted at the end of this frame
  Frames(1);
  EXPECT_TRUE(aliveAtRelease);
  // The loop has no normal end, so the task can finish only by cancellation, and Result reports
  // that by throwing.
  EXPECT_THROW(task.Result(), engine::TaskCancelled);
  Seconds(1);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_TRUE(errors.empty());
}

TEST_F(Tasks, PostedCallsRunAtTheNextTickNeverInsideTheCall) {
  engine::Scheduler& scheduler = ctx.GetScheduler();
  scheduler.Post([&] {
    log.push_back("first");
    scheduler.Post([&] { log.push_back("posted while running"); });
  });
  std::thread outside([&] { scheduler.Post([&] { log.push_back("from another thread"); }); });
  // Joining before the frame fixes the order: the outside call is queued after "first". The call
  // posted from inside "first" misses the running batch and waits for the next tick.
  outside.join();
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "from another thread"}));
  Frames(1);
  EXPECT_EQ(log.back(), "posted while running");
}

// Uses its own scope instead of the fixture, since the context must end before the check.
TEST(TaskShutdown, AContextEndingReleasesSuspendedTasks) {
  int released = 0;
  {
    engine::Context ctx({}, {});
    // This closure is destroyed before ctx, but Guard holds its own pointer to released, so the
    // count still works when the context later destroys the coroutine frame.
    auto forever = [&]() -> Task<void> {
      Guard guard{&released};
      co_await engine::WaitUntil([] { return false; });
    };
    forever();
    ctx.Frame(1 / 60.f);
  }
  EXPECT_EQ(released, 1);
}

}  // namespace
