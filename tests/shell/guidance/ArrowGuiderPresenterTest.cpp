#include <gtest/gtest.h>

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/scene/Object.h"
#include "shell/GameCenter.h"
#include "shell/guidance/ArrowGuiderPresenter.h"
#include "shell/guidance/TipIslandPresenter.h"
#include "support/PlayingGame.h"

namespace {

struct Guided : PlayingGame {
  ArrowGuiderPresenter& arrow = *game->Ctx().GetWorld().FindFirst<ArrowGuiderPresenter>();
  PlayerPresenter& player = *CurrentPlayer();
  engine::Vec3 home = player.GetObject().Position();
  // The quest panel steers the arrow too; here the test alone does.
  Guided() {
    game->Ctx().GetWorld().FindFirst<TipIslandPresenter>()->SetEnabled(false);
    arrow.HideArrow();
  }
  void StandAt(engine::Vec3 at) {
    player.Teleport(at);
    Frames(2);
  }
};

TEST(ArrowGuiderPresenter, PointsFromThePlayersFeetAndStepsAsideWithinFiveUnitsOfItsPoint) {
  Guided g;
  const engine::Vec3 target = g.home + engine::Vec3(0, 0, 12);
  g.arrow.ShowArrow(GuidePoint{target, 3.f}, std::nullopt);
  g.Frames(2);
  ASSERT_TRUE(g.arrow.Arrow()->ActiveSelf());
  EXPECT_NEAR(g.arrow.Arrow()->Position().y, g.player.GetObject().Position().y + 0.3f, 1e-3f);
  EXPECT_NEAR(g.arrow.TargetMarker()->Position().y, target.y + 3, 1e-3f);
  EXPECT_FALSE(g.arrow.PortalMarker()->ActiveSelf());
  // Facing the target: its forward runs along +z.
  EXPECT_GT(g.arrow.Arrow()->Forward().z, 0.99f);

  g.StandAt(target + engine::Vec3(0, 0, -4.5f));
  EXPECT_FALSE(g.arrow.Arrow()->ActiveSelf());
  EXPECT_TRUE(g.arrow.TargetMarker()->ActiveSelf());
  g.StandAt(target + engine::Vec3(0, 0, -8));
  EXPECT_TRUE(g.arrow.Arrow()->ActiveSelf());

  // With a portal, the distance counts to the portal, not to the target.
  const engine::Vec3 portal = g.home + engine::Vec3(8, 0, 0);
  g.arrow.ShowArrow(GuidePoint{target, 0.f}, GuidePoint{portal, 0.f});
  g.StandAt(portal + engine::Vec3(-3, 0, 0));
  EXPECT_FALSE(g.arrow.Arrow()->ActiveSelf());
  EXPECT_TRUE(g.arrow.PortalMarker()->ActiveSelf());

  g.arrow.HideArrow();
  EXPECT_FALSE(g.arrow.TargetMarker()->ActiveSelf());
  EXPECT_FALSE(g.arrow.PortalMarker()->ActiveSelf());
  // Without a target nothing changes.
  g.arrow.ShowArrow(std::nullopt, GuidePoint{portal, 0.f});
  EXPECT_FALSE(g.arrow.IsArrowNeedActive());
}

// The camera looks along +z: an arrow pointing that way lies beyond the hero's head on the
// screen, one pointing any other way stays by his feet.
TEST(ArrowGuiderPresenter, PointingAwayFromTheCameraItStepsOutPastTheHerosHead) {
  Guided g;
  struct Case {
    engine::Vec3 towards;
    float nearest, farthest;
  };
  const Case cases[] = {{{0, 0, 1}, 3.3f, 3.5f}, {{0, 0, -1}, 1.7f, 1.9f}, {{1, 0, 0}, 1.7f, 1.9f}};
  const engine::Object* model = g.arrow.Arrow()->Find("Lift/Bob/Model");
  ASSERT_NE(model, nullptr);
  for (const Case& c : cases) {
    g.arrow.ShowArrow(GuidePoint{g.home + c.towards * 20.f, 0.f}, std::nullopt);
    g.Frames(2);
    engine::Vec3 ahead = model->Position() - g.player.GetObject().Position();
    ahead.y = 0;
    EXPECT_GT(glm::dot(ahead, c.towards), c.nearest) << c.towards.x << " " << c.towards.z;
    EXPECT_LT(glm::length(ahead), c.farthest) << c.towards.x << " " << c.towards.z;
  }
}

}  // namespace
