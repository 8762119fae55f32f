#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "DriverFixture.h"
#include "app/Game.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "support/LateVillage.h"
#include "world/resource/Resource.h"
#include "world/view/SeeThrough.h"

// A camp gate, a tower or a tree between the camera and the hero turns see-through, and solid again once
// the hero steps clear; one standing beside or behind the hero keeps its look. With
// BRISKTOR_SHOT_DIR set, the faded tree is kept there as see_through_tree.png.
namespace {

struct Spot {
  const char* what;
  engine::Vec3 at;
  const char* piece;  // the name of the object that fades
  bool hidden;
};

void PrintTo(const Spot& spot, std::ostream* out) {
  *out << spot.what;
}

class SeeThroughScenario : public DriverFixture, public ::testing::WithParamInterface<Spot> {};

SeeThrough& Nearest(drive::Driver& driver, engine::Vec3 at, std::string_view piece) {
  std::vector<SeeThrough*> all = driver.GetGame().Ctx().GetWorld().FindAll<SeeThrough>();
  std::erase_if(all, [&](const SeeThrough* s) { return s->GetObject().Name() != piece; });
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
  SeeThrough& piece = Nearest(*driver, spot.at, spot.piece);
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

INSTANTIATE_TEST_SUITE_P(
    Spots, SeeThroughScenario,
    ::testing::Values(Spot{"behind the meadow tower", {-34, 0, -4.2f}, "Model", true},
                      Spot{"before the meadow tower", {-34, 0, -12.5f}, "Model", false},
                      Spot{"beside the meadow tower", {-29, 0, -8}, "Model", false},
                      Spot{"inside the highlands camp's gate", {79, 8, 66}, "Gate", true},
                      Spot{"before the highlands camp's gate", {79, 8, 59.5f}, "Gate", false}));

// The late village stored, and the game launched on it again.
class LateVillageFixture : public DriverFixture {
 protected:
  static std::unique_ptr<drive::Driver> LaunchLateVillage() {
    {
      auto driver = MakeDriver();
      Run(*driver, "wait 3");
      BuildLateVillage();
      Run(*driver, "quit");
    }
    auto driver = MakeDriver();
    Run(*driver, "wait 2");
    return driver;
  }
};

// In the late village the statue and every house, warehouse and factory stand at their top level: each fades
// while the hero walks behind it, and is solid while he stands before it or at its door among its crates.
using SeeThroughVillage = LateVillageFixture;

TEST_F(SeeThroughVillage, EveryBuildingFadesWhileTheHeroIsBehindItAndNotWhileHeIsBeforeIt) {
  auto driver = LaunchLateVillage();
  std::vector<SeeThrough*> buildings = driver->GetGame().Ctx().GetWorld().FindAll<SeeThrough>();
  std::erase_if(buildings, [](const SeeThrough* s) {
    return !s->GetObject().Parent() || s->GetObject().Parent()->Name() != "PrefabParent";
  });
  ASSERT_EQ(buildings.size(), 14u);
  for (SeeThrough* building : buildings) {
    const engine::Object& model = building->GetObject();
    const engine::Vec3 at = model.Position();
    const std::string name = model.Parent()->Parent()->Name();
    // Models face their -z.
    const struct {
      const char* where;
      engine::Vec3 spot;
      bool hidden;
    } spots[] = {{"behind", at + engine::Vec3(0, 0, 3.2f), true},
                 {"before", at - engine::Vec3(0, 0, 5.5f), false},
                 {"at the door", model.TransformPoint({0, 0, -2.6f}), false}};
    for (const auto& spot : spots) {
      Run(*driver, "teleport " + std::to_string(spot.spot.x) + " " + std::to_string(at.y) + " " +
                       std::to_string(spot.spot.z));
      Run(*driver, "wait 1");
      EXPECT_EQ(building->Faded(), spot.hidden ? 1.f : 0.f) << name << " " << spot.where;
    }
  }
}

// A tree between the camera and the hero fades too, and a golden one is golden again after.
using SeeThroughTrees = DriverFixture;

TEST_F(SeeThroughTrees, ATreeBeforeTheHeroFadesAndKeepsItsOwnLook) {
  auto driver = MakeDriver();
  Run(*driver, "wait 3");
  const engine::Vec3 home(0, 0, -8);
  std::vector<Resource*> trees = driver->GetGame().Ctx().GetWorld().FindAll<Resource>();
  std::erase_if(trees, [](const Resource* r) { return !r->GetObject().Get<SeeThrough>(); });
  ASSERT_FALSE(trees.empty());
  Resource& tree = **std::min_element(trees.begin(), trees.end(), [&](const Resource* a, const Resource* b) {
    return glm::distance(a->GetObject().Position(), home) < glm::distance(b->GetObject().Position(), home);
  });
  SeeThrough& piece = *tree.GetObject().Get<SeeThrough>();
  std::vector<engine::MeshRenderer*> renderers;
  tree.GetObject().CollectInChildren(renderers);
  ASSERT_FALSE(renderers.empty());
  for (engine::MeshRenderer* renderer : renderers) renderer->look = engine::MeshLook::Gold;
  const engine::Vec3 at = tree.GetObject().Position();
  // Just past the tree, away from the camera.
  Run(*driver,
      "teleport " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.z + 1.3f));
  Run(*driver, "wait 1");
  EXPECT_EQ(piece.Faded(), 1.f);
  EXPECT_EQ(renderers.front()->look, engine::MeshLook::Translucent);
  EXPECT_TRUE(renderers.front()->translucentShadow);
  if (const char* dir = std::getenv("BRISKTOR_SHOT_DIR"))
    Run(*driver, "shot " + (std::filesystem::path(dir) / "see_through_tree.png").string());
  Run(*driver,
      "teleport " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.z - 3));
  Run(*driver, "wait 1");
  EXPECT_EQ(piece.Faded(), 0.f);
  for (const engine::MeshRenderer* renderer : renderers) EXPECT_EQ(renderer->look, engine::MeshLook::Gold);
}

// A warp portal's arch fades while the hero stands behind it, and not while he stands on the pad
// before it or in front of the portal.
using SeeThroughPortals = LateVillageFixture;

TEST_F(SeeThroughPortals, TheArchFadesOnlyWhileTheHeroIsBehindIt) {
  auto driver = LaunchLateVillage();
  std::vector<SeeThrough*> arches = driver->GetGame().Ctx().GetWorld().FindAll<SeeThrough>();
  std::erase_if(arches, [](const SeeThrough* s) { return s->GetObject().Name() != "Arch"; });
  ASSERT_EQ(arches.size(), 2u);
  for (SeeThrough* arch : arches) {
    const engine::Vec3 at = arch->GetObject().Position();
    // The arch stands at the pad's far side, the camera's side being -z.
    const struct {
      const char* where;
      float dz;
      bool hidden;
    } spots[] = {{"on the pad", 0, false}, {"behind", 2.2f, true}, {"in front", -3.5f, false}};
    for (const auto& spot : spots) {
      Run(*driver, "teleport " + std::to_string(at.x) + " " + std::to_string(at.y) + " " +
                       std::to_string(at.z + spot.dz));
      // Less than the portal's countdown, so the hero is still here.
      Run(*driver, "wait 0.5");
      EXPECT_EQ(arch->Faded(), spot.hidden ? 1.f : 0.f) << at.x << ", " << at.z << " " << spot.where;
    }
  }
}

}  // namespace
