#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DriverFixture.h"
#include "app/Game.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "world/view/SeeThrough.h"

// A camp gate or a tower between the camera and the hero turns see-through, and solid again once
// the hero steps clear; one standing beside or behind the hero keeps its look.
namespace {

struct Spot {
  const char* what;
  engine::Vec3 at;
  bool hidden;
};

class SeeThroughScenario : public DriverFixture, public ::testing::WithParamInterface<Spot> {};

SeeThrough& Nearest(drive::Driver& driver, engine::Vec3 at) {
  std::vector<SeeThrough*> all = driver.GetGame().Ctx().GetWorld().FindAll<SeeThrough>();
  EXPECT_FALSE(all.empty());
  return **std::min_element(all.begin(), all.end(), [&](const SeeThrough* a, const SeeThrough* b) {
    return glm::distance(a->GetObject().Position(), at) < glm::distance(b->GetObject().Position(), at);
  });
}

TEST_P(SeeThroughScenario, FadesOnlyWhatStandsBetweenTheCameraAndTheHero) {
  const Spot spot = GetParam();
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  Run(*driver, "teleport " + std::to_string(spot.at.x) + " " + std::to_string(spot.at.y) + " " +
                   std::to_string(spot.at.z));
  Run(*driver, "wait 1.5");
  SeeThrough& piece = Nearest(*driver, spot.at);
  EXPECT_EQ(piece.Faded(), spot.hidden ? 1.f : 0.f) << spot.what;
  std::vector<engine::MeshRenderer*> renderers;
  piece.GetObject().CollectInChildren(renderers);
  ASSERT_FALSE(renderers.empty());
  for (const engine::MeshRenderer* renderer : renderers)
    EXPECT_EQ(renderer->look, spot.hidden ? engine::MeshLook::Translucent : engine::MeshLook::Normal)
        << spot.what << " " << renderer->GetObject().Name();

  if (!spot.hidden) return;
  // Back out in front of it, in plain sight: the look comes back.
  Run(*driver, "teleport " + std::to_string(spot.at.x) + " " + std::to_string(spot.at.y) + " " +
                   std::to_string(spot.at.z - 9));
  Run(*driver, "wait 1.5");
  EXPECT_EQ(piece.Faded(), 0.f) << spot.what;
  for (const engine::MeshRenderer* renderer : renderers) EXPECT_EQ(renderer->look, engine::MeshLook::Normal);
}

INSTANTIATE_TEST_SUITE_P(Spots, SeeThroughScenario,
                         ::testing::Values(Spot{"behind the meadow tower", {-34, 0, -4.2f}, true},
                                           Spot{"before the meadow tower", {-34, 0, -12.5f}, false},
                                           Spot{"beside the meadow tower", {-29, 0, -8}, false},
                                           Spot{"inside the highlands camp's gate", {79, 8, 66}, true},
                                           Spot{"before the highlands camp's gate", {79, 8, 59.5f}, false}));

}  // namespace
