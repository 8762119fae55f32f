/*
 * Checks single tweens: their easing curves, start and end values, loops, control calls, and ties
 * to objects. A tween reads its start through a getter when it first plays, then writes through a
 * setter each frame until it ends. Tests step the fixture's frames and compare the written values,
 * using linear easing where a value partway is checked. Middle values get a small tolerance, while
 * many end values are compared exactly.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/TimeFixture.h"
#include "engine/time/Tween.h"

namespace {

using namespace std::chrono_literals;
using brisktor_test::TimeTest;
using engine::Ease;
using engine::LoopType;
using engine::Vec3;

class Tweens : public TimeTest {
 protected:
  // A float tweened linearly over one second.
  engine::Tween Linear(float& value, float end) {
    // Captures the variable by reference, so it must outlive the tween.
    return engine::To([&value] { return value; }, [&value](float v) { value = v; }, end, 1s)
        .SetEase(Ease::Linear);
  }
};

TEST(Ease, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
  for (auto ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InBack, Ease::OutBack,
                    Ease::InOutSine, Ease::InExpo, Ease::OutExpo, Ease::InCirc, Ease::OutCirc,
                    Ease::OutBounce, Ease::OutElastic}) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_EQ(engine::Eased(ease, 0), 0);
    EXPECT_EQ(engine::Eased(ease, 1), 1);
    // Points close to the ends must lie near 1 and 0 too, which catches a curve that meets its
    // ends only through a jump.
    EXPECT_NEAR(engine::Eased(ease, 0.99999f), 1, 0.01f);
    EXPECT_NEAR(engine::Eased(ease, 0.00001f), 0, 0.01f);
  }
  // OutQuad gives 1 - 0.5 * 0.5 = 0.75, and InOutQuad gives 2 * 0.25 * 0.25 = 0.125.
  EXPECT_FLOAT_EQ(engine::Eased(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(engine::Eased(Ease::InOutQuad, 0.25f), 0.125f);
  // The Back eases leave the range 0 to 1 on purpose of their shape, so code using an eased value
  // cannot assume it stays inside.
  EXPECT_GT(engine::Eased(Ease::OutBack, 0.7f), 1);
  EXPECT_LT(engine::Eased(Ease::InBack, 0.2f), 0);
}

TEST_F(Tweens, ReadTheStartWhenTheyFirstPlayAndEndExactly) {
  float value = 0;
  bool completed = false;
  Linear(value, 0.3f).OnComplete([&] { completed = true; });
  value = 10;  // set after the tween was made, before it plays
  Seconds(0.5);
  // Halfway from 10 to 0.3 is 5.15. Reading the start when the tween was made would give 0.15.
  EXPECT_NEAR(value, 5.15f, 1e-3f);
  Seconds(0.5);
  // An exact comparison: the last write has to be the end value itself, with no rounding left over
  // from blending.
  EXPECT_EQ(value, 0.3f);
  EXPECT_TRUE(completed);
}

TEST_F(Tweens, LoopsRestartOrYoyoAndDelayOnlyOnce) {
  struct Case {
    int loops;
    LoopType type;
    // After the delay 1.75 s have played, so the second loop is at 0.75. Restart shows 0.75, while
    // Yoyo is on its way back and shows 0.25.
    float at2_25;  // value 2.25 s in, with a 0.5 s delay and 1 s loops
    // Yoyo ends where its last loop leads: back at 0 after two loops, at 1 after three.
    float end;
  };
  for (const Case& c : {Case{2, LoopType::Yoyo, 0.25f, 0}, Case{3, LoopType::Yoyo, 0.25f, 1},
                        Case{3, LoopType::Restart, 0.75f, 1}}) {
    SCOPED_TRACE(c.loops * 10 + static_cast<int>(c.type));
    float value = 0;
    bool completed = false;
    Linear(value, 1).SetLoops(c.loops, c.type).SetDelay(0.5s).OnComplete([&] { completed = true; });
    Seconds(0.45);
    EXPECT_EQ(value, 0);
    Seconds(1.8);
    EXPECT_NEAR(value, c.at2_25, 1e-3f);
    // Plays the remainder up to 0.5 s of delay plus one second a loop, so 0.25 s more for two
    // loops and 1.25 s for three.
    Seconds(0.5 + c.loops - 2.25);
    EXPECT_EQ(value, c.end);
    EXPECT_TRUE(completed);
  }
}

TEST_F(Tweens, KillStopsWhereItStandsAndCompleteJumpsToTheEnd) {
  float killed = 0, finished = 0;
  int completions = 0;
  engine::Tween a = Linear(killed, 1).OnComplete([&] { ++completions; });
  engine::Tween b = Linear(finished, 1).OnComplete([&] { ++completions; });
  Seconds(0.5);
  a.Kill();
  b.Complete();
  EXPECT_EQ(finished, 1);
  // Only Complete counts as finishing; Kill leaves the value in place and does not call
  // OnComplete. The later second shows that neither tween plays on or reports again.
  EXPECT_EQ(completions, 1);
  Seconds(1);
  EXPECT_NEAR(killed, 0.5f, 1e-3f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(a.IsActive());
}

TEST_F(Tweens, PauseHoldsAndKeptTweensRestartFromTheirStart) {
  float value = 0;
  // Without this the tween would be gone once complete, and the Restart below would have nothing
  // to replay.
  engine::Tween t = Linear(value, 1).SetAutoKill(false);
  Seconds(0.25);
  t.Pause();
  Seconds(1);
  EXPECT_NEAR(value, 0.25f, 1e-3f);
  t.Play();
  Seconds(1);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(t.IsActive());
  value = 7;  // a restart replays from the start it read first
  t.Restart();
  // Restart writes the start value at once, before any frame, and ignores the 7 set from outside.
  EXPECT_EQ(value, 0);
  Seconds(0.5);
  EXPECT_NEAR(value, 0.5f, 1e-3f);
}

TEST_F(Tweens, UnscaledTweensPlayAtTimeScaleZero) {
  float game = 0, real = 0;
  // Without Unscaled a tween follows game time, so this one stands still while the scale is zero.
  Linear(game, 1);
  Linear(real, 1).Unscaled();
  SetTimeScale(0);
  Seconds(0.5);
  EXPECT_EQ(game, 0);
  EXPECT_NEAR(real, 0.5f, 1e-3f);
}

TEST_F(Tweens, ObjectTweensEndWithTheirObjectOrByTarget) {
  engine::Object& a = Make("a");
  engine::Object& b = Make("b");
  engine::Object& dialog = Make("dialog");
  float alpha = 0;
  // Bound to the dialog, yet it changes `a`: it must end with `a` too.
  engine::Tween moving = engine::MoveTo(a, {10, 0, 0}, 1s).BoundTo(dialog);
  engine::Tween scaling = engine::ScaleTo(b, 3.f, 1s).SetEase(Ease::Linear);
  engine::Tween fading = Linear(alpha, 1).BoundTo(dialog);
  Seconds(0.5);
  a.Destroy();
  // Finds the scaling tween by the object it changes. The call on dialog further down finds fading
  // by its binding instead, since that tween changes only a float.
  engine::KillTweensOf(b);
  Seconds(0.25);
  EXPECT_FALSE(moving.IsActive());
  EXPECT_FALSE(scaling.IsActive());
  EXPECT_TRUE(fading.IsActive());
  // Stopped at half of the way from scale 1 to 3, and not moved by the further 0.25 s.
  EXPECT_THAT(b.LocalScale(), brisktor_test::Near3(Vec3(2)));
  engine::KillTweensOf(dialog);
  EXPECT_FALSE(fading.IsActive());
}

TEST_F(Tweens, ValueTweensOfEveryKindReachTheirEnd) {
  engine::Vec2 v2{0};
  engine::Vec4 v4{0};
  engine::Quat q{1, 0, 0, 0};
  // This tween and the next keep the default ease, so only their ends are checked. The rotation is
  // linear and can be checked halfway, at 45 of 90 degrees.
  engine::To([&] { return v2; }, [&](engine::Vec2 v) { v2 = v; }, engine::Vec2(4, 2), 0.5s);
  engine::To([&] { return v4; }, [&](engine::Vec4 v) { v4 = v; }, engine::Vec4(1, 2, 3, 4), 0.5s);
  const engine::Quat end = engine::Euler(0, 90, 0);
  engine::To([&] { return q; }, [&](engine::Quat v) { q = v; }, end, 0.5s).SetEase(Ease::Linear);
  Seconds(0.25);
  EXPECT_NEAR(engine::EulerAngles(q).y, 45, 0.1f);
  Seconds(0.25);
  EXPECT_EQ(v2, engine::Vec2(4, 2));
  EXPECT_EQ(v4, engine::Vec4(1, 2, 3, 4));
  EXPECT_EQ(q, end);
}

TEST_F(Tweens, EndlessLinearRotationTurnsPast360) {
  engine::Object& spinner = Make("spinner");
  // A turn of 360 degrees ends in the orientation it began with, so blending between the two
  // orientations would show no motion. This mode keeps the full angle, and each loop makes one
  // whole turn.
  engine::LocalRotateTo(spinner, {0, 360, 0}, 1s, engine::RotateMode::Beyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1);
  const Vec3 forward = engine::kForward;
  for (int turn = 0; turn < 3; ++turn) {
    Seconds(0.25);
    // A quarter turn about y brings forward to right, and half a turn brings it to the opposite of
    // forward. The last 0.5 s closes the loop, so each pass starts from the same orientation.
    EXPECT_THAT(spinner.LocalRotation() * forward, brisktor_test::Near3(engine::kRight));
    Seconds(0.25);
    EXPECT_THAT(spinner.LocalRotation() * forward, brisktor_test::Near3(-forward));
    Seconds(0.5);
  }
}

TEST_F(Tweens, JumpsArcOverTheWayAndLand) {
  engine::Object& parent = Make("parent");
  parent.SetPosition({0, 5, 0});
  engine::Object& hopper = parent.CreateChild("hopper");
  int updates = 0;
  engine::JumpTo(hopper, {4, 5, 0}, 2, 1, 1s).SetEase(Ease::Linear).OnUpdate([&] { ++updates; });
  Seconds(0.5);
  // The hopper starts at world (0, 5, 0) through its parent. Halfway along it is at x = 2, and the
  // top of the single jump adds 2 to the height of 5.
  EXPECT_THAT(hopper.Position(), brisktor_test::Near3(Vec3(2, 7, 0)));
  Seconds(0.5);
  EXPECT_THAT(hopper.Position(), brisktor_test::Near3(Vec3(4, 5, 0)));
  EXPECT_EQ(updates, 60);

  engine::LocalJumpTo(hopper, {0, 0, 2}, 1, 2, 1s).SetEase(Ease::Linear);
  Seconds(0.25);
  // Starts from local (4, 0, 0), where the first jump landed. A quarter of the way is (3, 0, 0.5),
  // and with two jumps that is the top of the first, 1 high.
  EXPECT_THAT(hopper.LocalPosition(), brisktor_test::Near3(Vec3(3, 1, 0.5f)));
  Seconds(0.25);
  // Halfway along, the first of the two jumps has just landed, so the height is back to 0.
  EXPECT_THAT(hopper.LocalPosition(), brisktor_test::Near3(Vec3(2, 0, 1)));
}

TEST_F(Tweens, PunchScaleSwingsBothWaysAndComesToRest) {
  engine::Object& icon = Make("icon");
  icon.SetLocalScale(Vec3(2));
  engine::PunchScale(icon, Vec3(1), 1s, 2, 1).SetEase(Ease::Linear);
  float highest = 2, lowest = 2;
  // Stops one frame short of the full second, so the extremes come from the swing itself and the
  // 60th frame alone shows the return to rest.
  for (int i = 0; i < 59; ++i) {
    Frames(1);
    highest = std::max(highest, icon.LocalScale().x);
    lowest = std::min(lowest, icon.LocalScale().x);
  }
  EXPECT_GT(highest, 2.5f);
  EXPECT_LT(lowest, 1.7f);
  Frames(1);
  // Compared exactly: the punch must leave no trace in the scale, or repeated punches would slowly
  // change the icon's size.
  EXPECT_EQ(icon.LocalScale(), Vec3(2));
}

}  // namespace
