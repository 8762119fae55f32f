/*
 * Checks how a sequence lays tweens, pauses and callbacks on one timeline and plays it as the
 * fixture steps frames. Most tests chain steps onto a Sequence, advance time with Seconds and read
 * plain floats that the tweens write by reference, or a log filled by Note. Those floats must
 * outlive the playing of their steps. Expected values come from linear steps, so a value halfway
 * through a step is halfway between its ends.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/TimeFixture.h"
#include "engine/time/TweenSequence.h"

namespace {

using namespace std::chrono_literals;
using brisktor_test::TimeTest;
using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Vec3;

class Sequences : public TimeTest {
 protected:
  // The tween reads and writes the caller's variable through references, so the variable has to
  // stay alive for as long as the tween can play.
  engine::Tween Linear(float& value, float end, engine::Duration duration) {
    return engine::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  std::vector<std::string> log;
  // Takes the text by value because the returned call runs in a later frame, after the argument
  // has gone.
  std::function<void()> Note(std::string text) {
    return [this, text] { log.push_back(text); };
  }
};

TEST_F(Sequences, PlaceStepsAndCallbacksOnOneTimeline) {
  float a = 0, b = 0, c = 0;
  bool completed = false;
  // Resulting timeline: a runs 0 to 0.5 s and b joins it for 0 to 0.25 s. The interval ends at
  // 0.75 s, where the callback sits, and c runs from there to 1.25 s. The two inserts use absolute
  // times and do not move the end that later appends build on.
  Sequence()
      .Append(Linear(a, 1, 0.5s))
      .Join(Linear(b, 1, 0.25s))
      .AppendInterval(0.25s)
      .AppendCallback(Note("after interval"))
      .Append(Linear(c, 1, 0.5s))
      .Insert(0.25s, Linear(b, 3, 0.25s))
      .InsertCallback(0.1s, Note("inserted"))
      .OnComplete([&] { completed = true; });

  Seconds(0.25);
  EXPECT_NEAR(a, 0.5f, 1e-3f);
  EXPECT_NEAR(b, 1, 1e-3f);
  EXPECT_EQ(log, (std::vector<std::string>{"inserted"}));
  Seconds(0.25);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);  // the inserted step started from where the joined one ended
  EXPECT_EQ(c, 0);
  Seconds(0.25);
  EXPECT_EQ(log, (std::vector<std::string>{"inserted", "after interval"}));
  Seconds(0.25);
  // At 1.0 s, c is 0.25 s into its 0.5 s step, so it stands at one half.
  EXPECT_NEAR(c, 0.5f, 1e-3f);
  EXPECT_FALSE(completed);
  Seconds(0.25);
  EXPECT_EQ(c, 1);
  EXPECT_TRUE(completed);
}

TEST_F(Sequences, ReadStartValuesWhenEachStepStarts) {
  engine::Object& box = Make("box");
  engine::Object& parent = Make("parent");
  parent.SetPosition({0, 10, 0});
  engine::Object& child = parent.CreateChild("child");
  Sequence()
      .Append(engine::MoveTo(box, {2, 0, 0}, 0.5s).SetEase(Ease::Linear))
      .Append(engine::MoveTo(box, {2, 4, 0}, 0.5s).SetEase(Ease::Linear))
      .Append(engine::LocalMoveTo(child, {0, 0, 8}, 0.5s).SetEase(Ease::Linear));
  box.SetPosition({-2, 0, 0});        // moved after the sequence was built
  child.SetLocalPosition({0, 0, 4});  // moved while the first steps play
  Seconds(0.25);
  // The step began at the moved position, so halfway from x = -2 to x = 2 is 0. Had the start been
  // read while building, x would be 1.
  EXPECT_THAT(box.Position(), brisktor_test::Near3(Vec3(0, 0, 0)));
  Seconds(0.5);
  EXPECT_THAT(box.Position(), brisktor_test::Near3(Vec3(2, 2, 0)));
  Seconds(0.5);
  // At 1.25 s the third step is half done: local z goes from 4 to 8 and stands at 6. The parent's
  // height of 10 does not enter, since the step works in local space.
  EXPECT_THAT(child.LocalPosition(), brisktor_test::Near3(Vec3(0, 0, 6)));
}

TEST_F(Sequences, AnEaseWarpsTheWholeTimeline) {
  float a = 0, b = 0;
  // The ease applies to progress over the full 1 s. InQuad squares it, so 0.5 becomes 0.25, which
  // is halfway through the first step and short of the second.
  Sequence().Append(Linear(a, 1, 0.5s)).Append(Linear(b, 1, 0.5s)).SetEase(Ease::InQuad);
  Seconds(0.5);  // eased, the timeline is at 0.25 s
  EXPECT_NEAR(a, 0.5f, 1e-3f);
  EXPECT_EQ(b, 0);
  Seconds(0.5);
  EXPECT_EQ(b, 1);
}

TEST_F(Sequences, LoopsReplayFromTheReadStartsAndYoyoFiresNoCallbacksBackwards) {
  struct Case {
    LoopType type;
    std::vector<std::string> calls;
    // Restart is 0.25 s into a fresh second loop, so first is 0.5 and second is back at 0. Yoyo
    // runs backwards from 1 s and stands at 0.75 s, so first is still 1 and second is 0.5.
    float first, second;  // 1.25 s in, with loops of 1 s
  };
  for (const Case& c :
       {Case{LoopType::Restart, {"mid", "mid"}, 0.5f, 0}, Case{LoopType::Yoyo, {"mid"}, 1, 0.5f}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    log.clear();
    float first = 0, second = 0;
    Sequence()
        .Append(Linear(first, 1, 0.5s))
        .AppendCallback(Note("mid"))
        .Append(Linear(second, 1, 0.5s))
        .SetLoops(2, c.type);
    Seconds(1.25);
    EXPECT_NEAR(first, c.first, 1e-3f);
    EXPECT_NEAR(second, c.second, 1e-3f);
    // Reaches 2 s, the end of both loops, before first and second go out of scope; the tweens
    // refer to them.
    Seconds(0.75);
    EXPECT_EQ(log, c.calls);
    EXPECT_EQ(first, c.type == LoopType::Yoyo ? 0 : 1);
    EXPECT_EQ(second, c.type == LoopType::Yoyo ? 0 : 1);
  }
}

TEST_F(Sequences, ASequenceMayKillItselfFromItsOwnCallback) {
  float a = 0, b = 0;
  bool completed = false;
  engine::TweenSequence sequence = Sequence();
  // The callback holds the sequence itself; killing releases both.
  sequence.Append(Linear(a, 1, 0.5s))
      .AppendCallback([sequence]() mutable { sequence.Kill(); })
      .Append(Linear(b, 1, 0.5s))
      .OnComplete([&] { completed = true; });
  // Long enough for both steps, yet the kill at 0.5 s leaves b untouched and skips OnComplete.
  Seconds(1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(sequence.IsActive());
}

// Completion waits for a frame even with nothing to play, which leaves time to attach OnComplete
// after the sequence is made.
TEST_F(Sequences, AnEmptySequenceCompletesOnTheNextUpdate) {
  bool completed = false;
  Sequence().OnComplete([&] { completed = true; });
  EXPECT_FALSE(completed);
  Frames(1);
  EXPECT_TRUE(completed);
}

TEST_F(Sequences, AKeptSequenceRestartsAfterItsDelayOnlyOnce) {
  float a = 0;
  engine::TweenSequence pulse =
      Sequence().Append(Linear(a, 1, 0.5s)).SetDelay(0.25s).SetLoops(2).SetAutoKill(false);
  // The delay takes 0.25 s and the other 0.25 s is half of the first loop.
  Seconds(0.5);
  EXPECT_NEAR(a, 0.5f, 1e-3f);
  Seconds(1);  // the second loop follows at once
  EXPECT_TRUE(pulse.IsComplete());
  EXPECT_EQ(a, 1);
  // Restart puts the start value back at once and waits out the delay anew: nothing moves at 0.2
  // s, and at 0.5 s the step is half done.
  pulse.Restart();
  EXPECT_EQ(a, 0);
  Seconds(0.2);
  EXPECT_EQ(a, 0);
  Seconds(0.3);
  EXPECT_NEAR(a, 0.5f, 1e-3f);
}

TEST_F(Sequences, AnUnscaledFadeCallbackFadeRunsWhilePausedAndStopsWhereKilled) {
  SetTimeScale(0);
  float alpha = 1;
  engine::TweenSequence fade = Sequence()
                                   .Append(Linear(alpha, 0, 0.5s))
                                   .AppendCallback(Note("swap"))
                                   .Append(Linear(alpha, 1, 0.5s))
                                   .Unscaled();
  Seconds(0.75);
  // The first fade ends at 0.5 s with alpha 0. The second reads that 0 as its start and is halfway
  // to 1 at 0.75 s.
  EXPECT_NEAR(alpha, 0.5f, 1e-3f);
  EXPECT_EQ(log, (std::vector<std::string>{"swap"}));
  fade.Kill();
  Seconds(0.5);
  EXPECT_NEAR(alpha, 0.5f, 1e-3f);
}

// No frame runs here: Complete applies the end value and fires the callbacks in timeline order
// before it returns, with OnComplete last.
TEST_F(Sequences, CompleteFiresTheCallbacksItJumpsOver) {
  float a = 0;
  Sequence()
      .AppendCallback(Note("start"))
      .Append(Linear(a, 1, 1s))
      .AppendCallback(Note("end"))
      .OnComplete(Note("complete"))
      .Complete();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "end", "complete"}));
}

TEST_F(Sequences, ObjectDeathKillsABoundSequenceAndSkipsAStepOfAnother) {
  engine::Object& panel = Make("panel");
  engine::Object& box = Make("box");
  float bound = 0, after = 0;
  // Binding covers the sequence as a whole, so the death of panel ends everything in it. In the
  // next sequence box is only the target of one step, so its death drops that step and the rest
  // still plays.
  engine::TweenSequence s = Sequence().Append(Linear(bound, 1, 1s)).BoundTo(panel);
  Sequence().Append(engine::MoveTo(box, {1, 0, 0}, 0.5s)).Append(Linear(after, 1, 0.5s));
  Seconds(0.25);
  panel.Destroy();
  box.Destroy();
  Seconds(0.75);
  EXPECT_FALSE(s.IsActive());
  // The value stays at what 0.25 s gave it. One more frame would add about 0.017, well beyond the
  // tolerance.
  EXPECT_NEAR(bound, 0.25f, 1e-3f);
  EXPECT_EQ(after, 1);
}

}  // namespace
