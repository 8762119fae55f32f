/*
 * Checks that the render components take their settings from content and that a mesh renderer
 * finds its mesh by key. The first test parses one object with four components, builds it into a
 * world and reads the fields back. The second changes a renderer's key and mesh in turn and
 * watches the returned pointers and the error log.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"

namespace {

using engine::Camera;

TEST(RenderComponents, LoadFromContent) {
  engine::Context context({}, {});
  const engine::Json node = engine::Json::parse(R"({"name": "Stage", "components": [
      {"type": "Camera", "projection": "Orthographic", "orthographicSize": 6, "cullingMask": 5,
       "clear": "Color", "clearColor": [1, 0, 0, 1], "viewport": [0, 0, 0.5, 1], "depth": 2},
      {"type": "Light", "color": [1, 0.5, 0.2], "intensity": 0.8, "shadows": false},
      {"type": "MeshRenderer", "look": "Gold", "outline": true, "castShadows": false},
      {"type": "ParticleSystem", "startSpeed": {"min": 1, "max": 3}, "shape": "Box", "look": "Shard",
       "bursts": [{"time": 0.2, "count": 4}], "colorOverLife": [{"time": 1, "color": [1, 1, 1, 0]}],
       "sizeOverLife": [[0, 1], [1, 0]]}]})");
  engine::Object& o =
      engine::ObjectBuilder(context.GetAssets(), context.GetWorld()).Build(node, "stage", nullptr, nullptr);

  const auto* camera = o.Get<Camera>();
  // Stops the test here, as the lines below follow the pointer.
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->projection, engine::CameraProjection::Orthographic);
  EXPECT_EQ(camera->clear, engine::CameraClear::Color);
  EXPECT_EQ(camera->cullingMask, 5u);
  // The mask 5 is binary 101: layers 0 and 2 are seen, layer 1 is not.
  EXPECT_TRUE(camera->Sees(2));
  EXPECT_FALSE(camera->Sees(1));
  EXPECT_EQ(camera->viewport, engine::Vec4(0, 0, 0.5f, 1));
  EXPECT_FALSE(o.Get<engine::Light>()->shadows);
  EXPECT_EQ(o.Get<engine::MeshRenderer>()->look, engine::MeshLook::Gold);
  const auto* particles = o.Get<engine::ParticleSystem>();
  EXPECT_FLOAT_EQ(particles->startSpeed.max, 3);
  EXPECT_EQ(particles->bursts.at(0).count, 4);
  EXPECT_EQ(particles->look, engine::ParticleLook::Shard);
  // Size keys are written as pairs of time and value, whereas colour keys are objects with names.
  EXPECT_EQ(particles->sizeOverLife.size(), 2u);
}

TEST(MeshRenderer, ModelKeysLoadOnceAndMissingOnesAreLogged) {
  engine::Context context({}, {});
  auto& renderer = context.GetWorld().Create("Thing").Add<engine::MeshRenderer>();
  renderer.model = "no_such_model";
  EXPECT_EQ(renderer.Mesh(), nullptr);
  // The second request must fail quietly: the miss is remembered, so the log holds one error and
  // not one per call.
  EXPECT_EQ(renderer.Mesh(), nullptr);
  ASSERT_EQ(context.GetLog().Errors().size(), 1u);
  EXPECT_NE(context.GetLog().Errors()[0].find("no_such_model"), std::string::npos);

  // A new key makes the renderer look again in spite of the earlier miss. This model has to exist
  // in the game's content.
  renderer.model = "crate";
  const auto crate = renderer.Mesh();
  ASSERT_NE(crate, nullptr);
  EXPECT_GT(crate->TriangleCount(), 0u);
  // The same pointer again: the mesh is kept and not built a second time.
  EXPECT_EQ(renderer.Mesh(), crate);
  renderer.SetMesh(nullptr);
  EXPECT_EQ(renderer.Mesh(), nullptr) << "a mesh set in code wins over the key";
}

}  // namespace
