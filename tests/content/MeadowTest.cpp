/*
 * Builds the models the assets list, then loads a whole scene and measures what stands under
 * Meadow: its resting height, the clear ground around the start and the total of triangles.
 */
#include <gtest/gtest.h>

#include "shell/GameConstant.h"

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace {

using engine::Vec3;

TEST(Content, EveryModelBuilds) {
  engine::Context context({}, {});
  engine::Assets& assets = context.GetAssets();
  for (const std::string& key : assets.Keys("models")) {
    if (key == "models/palette") continue;
    SCOPED_TRACE(key);
    // The key carries its folder and the lookup does not: models/rock would be asked for as rock.
    EXPECT_GT(assets.Model(key.substr(key.find('/') + 1))->TriangleCount(), 0u);
  }
}

// The lowest point of a renderer's mesh in the world.
float Bottom(engine::MeshRenderer& renderer) {
  const engine::Mat4& m = renderer.GetObject().WorldMatrix();
  // A mesh without vertices would leave this value, which then fails the upper limit on the
  // height.
  float lowest = 1e9f;
  for (const auto& v : renderer.Mesh()->vertices)
    lowest = std::min(lowest, (m * engine::Vec4(v.position, 1)).y);
  return lowest;
}

// Looks at the direct parent only, so deeper descendants of the group do not count.
bool Under(const engine::Object& object, const char* group) {
  return object.Parent() && object.Parent()->Name() == group;
}

TEST(Content, MeadowStandsOnTheGroundWithinBudget) {
  engine::Context context({}, {});
  GameConstant::RegisterLayers(context.GetWorld());
  context.GetAssets().LoadScene("BrisktorScene");
  size_t triangles = 0;
  const Vec3 start(0, 0, -8);
  const engine::Object* meadow = context.GetWorld().FindByPath("Meadow");
  ASSERT_NE(meadow, nullptr);
  for (engine::MeshRenderer* renderer : context.GetWorld().FindAll<engine::MeshRenderer>()) {
    const engine::Object& object = renderer->GetObject();
    if (!object.IsDescendantOf(*meadow)) continue;
    SCOPED_TRACE(object.Name());
    // Counted before the skip below, so the island and the clouds use up the budget too.
    triangles += renderer->Mesh()->TriangleCount();
    if (object.Name() == "Island" || Under(object, "Clouds")) continue;
    // Resting on the island's flat top at y = 0: touching it, sunk a little at most.
    const float bottom = Bottom(*renderer);
    EXPECT_LE(bottom, 0.01f);
    EXPECT_GE(bottom, -0.35f);
    // The player starts on open ground: only paths and grass colour there.
    if (!Under(object, "Paths") && !Under(object, "GrassPatches")) {
      // Measured on the ground plane from the object's origin, not its edge: one at (2, 0, -8) is
      // 2 away and fails.
      const Vec3 p = object.Position();
      EXPECT_GT(glm::length(Vec3(p.x, 0, p.z) - start), 2.5f);
    }
  }
  EXPECT_LT(triangles, 100000u);
}

}  // namespace
