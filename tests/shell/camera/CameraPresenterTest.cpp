/*
 * Drives the camera through CameraHelper inside a running game and checks where it ends up. The
 * tests start a view, close-up or scripted move, let the game run for some frames or seconds, and
 * then read the rig, the camera objects and the time scale. Both the moment in between and the end
 * state are checked, since a movement could otherwise jump to its goal or never begin.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "foundation/TimeManager.h"
#include "shell/GameCenter.h"
#include "shell/camera/CameraHelper.h"
#include "shell/camera/CameraPresenter.h"
#include "support/PlayingGame.h"

namespace {

using engine::Vec3;

CameraPresenter& Rig() {
  CameraPresenter* rig = CameraHelper::Presenter();
  EXPECT_NE(rig, nullptr);
  return *rig;
}

// Compares axis by axis with a small tolerance, as eased positions are floating-point results.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The tilt of the main camera relative to its parent, in degrees.
float Pitch() {
  return engine::EulerAngles(CameraHelper::MainCamera()->LocalRotation()).x;
}

float TimeScale() {
  return GameCenter::Instance()->GetTimeManager().CurrentTimeScale();
}

TEST(CameraRig, EachViewEasesInAndEveryWayBackEndsInTheNormalView) {
  PlayingGame play;
  ASSERT_TRUE(CameraHelper::IsFollowingPlayer());
  // An empty object is enough as a target for the views. It is created in the world of the camera
  // root.
  engine::Object* tower = &CameraHelper::CameraRoot()->GetWorld().Create("Tower");
  struct Case {
    const char* name;
    void (*enter)(engine::Object*);
    Vec3 offset;
    float pitch;
    bool uiShown;
    void (*leave)();
  };
  // The lambdas capture nothing, so they convert to the plain function pointers of Case. The camp
  // view takes the tower argument but ignores it.
  const Case cases[] = {
      {"camp", [](engine::Object*) { CameraHelper::ChangeFlowPos(true); },
       CameraHelper::RelativelyPositionCamp, 45, true, [] { CameraHelper::ChangeFlowPos(false); }},
      {"tower", [](engine::Object* t) { CameraHelper::ChangeToTowerView(t); },
       CameraHelper::RelativelyPositionTower, 60, true, [] { CameraHelper::ChangeFlowPos(false); }},
      {"relic", [](engine::Object* t) { CameraHelper::ChangeToRelicView(t); },
       CameraHelper::RelativelyPositionRelic, 25, false, [] { CameraHelper::ResetCamera(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.enter(tower);
    play.Seconds(0.25f);
    // After a quarter of a second the offset must have clearly left the normal one, and half a
    // second later it must have arrived.
    EXPECT_GT(glm::length(Rig().RelativelyPosition() - CameraHelper::RelativelyPositionNormal), 0.5f);
    play.Seconds(0.5f);
    ExpectNear(Rig().RelativelyPosition(), c.offset);
    EXPECT_NEAR(Pitch(), c.pitch, 0.01f);
    // The relic view hides the interface camera, while camp and tower leave it on.
    EXPECT_EQ(CameraHelper::UICamera()->ActiveSelf(), c.uiShown);
    c.leave();
    play.Seconds(0.6f);
    ExpectNear(Rig().RelativelyPosition(), CameraHelper::RelativelyPositionNormal);
    EXPECT_NEAR(Pitch(), 45, 0.01f);
    EXPECT_TRUE(CameraHelper::UICamera()->ActiveSelf());
    EXPECT_FALSE(Rig().IsCampFlowPos());
    EXPECT_FALSE(Rig().IsTowerFlowPos());
  }
  // The relic view followed the tower; the reset came back to the player.
  EXPECT_TRUE(CameraHelper::IsFollowingPlayer());
}

TEST(CameraRig, ACloseUpSlowsTheGameOnRealTimeUntilTheReset) {
  PlayingGame play;
  engine::Object* player = Rig().FollowTarget();
  int called = 0;
  CameraHelper::CloseUp(player, 2, [&] { ++called; });
  play.Seconds(0.1f);
  EXPECT_FLOAT_EQ(TimeScale(), 0.3f);
  // A second close-up restarts from where the first got to and registers the rig once.
  CameraHelper::CloseUp(player, 1, [&] { ++called; });
  play.Seconds(1.2f);
  // If the close-up ran on slowed time, these 1.2 seconds would count as 1.2 * 0.3 = 0.36, too
  // little to finish.
  EXPECT_FLOAT_EQ(Rig().FollowRate(), 0.5f);
  EXPECT_EQ(called, 1);
  EXPECT_FLOAT_EQ(TimeScale(), 0.3f);
  CameraHelper::ResetCamera();
  EXPECT_FLOAT_EQ(Rig().FollowRate(), 1);
  // The follow rate is back at once, but the time scale returns with the next frame. One reset is
  // enough after two close-ups.
  play.Frames(1);
  EXPECT_FLOAT_EQ(TimeScale(), 1);
}

TEST(CameraRig, AScriptedMoveFinishesOnceEvenWhenAResetCutsItShort) {
  PlayingGame play;
  int finished = 0;
  CameraHelper::CameraMoveFragment("camera_move_2", [&] { ++finished; });
  play.Seconds(1);
  EXPECT_FALSE(Rig().NeedFollow());
  EXPECT_FALSE(CameraHelper::IsFollowingPlayer());
  CameraHelper::ResetCamera();
  // The reset itself runs the callback of the move it cuts short, so a caller waiting for the end
  // is not left hanging.
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Rig().NeedFollow());
  // Long enough to show that the abandoned move does not report a second time.
  play.Seconds(10);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(CameraHelper::IsFollowingPlayer());

  // Run to its end, the third move flies back to where the player stood and follows again.
  const Vec3 start = Rig().FollowTarget()->Position();
  CameraHelper::CameraMoveFragment("specific_position_2", [&] { ++finished; });
  play.Seconds(1);
  // The root must really have flown off, or the later check for its return would prove nothing.
  EXPECT_GT(glm::length(CameraHelper::CameraRoot()->Position() - start), 5.f);
  play.Seconds(6.5f);
  EXPECT_EQ(finished, 2);
  EXPECT_TRUE(Rig().NeedFollow());
  EXPECT_LT(glm::length(CameraHelper::CameraRoot()->Position() - start), 0.5f);

  CameraHelper::CameraMoveFragment("no_such_move", [&] { ++finished; });
  // An unknown move calls back at once without moving, so the caller can still go on.
  EXPECT_EQ(finished, 3);

  // The fog tour flies its two legs and lands back on the player.
  CameraHelper::FogCloseUp();
  play.Seconds(2);
  EXPECT_FALSE(Rig().NeedFollow());
  // Two seconds in, the tour is far out along x and the rig has stopped following.
  EXPECT_GT(CameraHelper::CameraRoot()->Position().x, 80);
  play.Seconds(6.5f);
  EXPECT_TRUE(Rig().NeedFollow());
  EXPECT_TRUE(CameraHelper::IsFollowingPlayer());
  EXPECT_LT(glm::length(CameraHelper::CameraRoot()->Position() - start), 0.5f);
}

}  // namespace
