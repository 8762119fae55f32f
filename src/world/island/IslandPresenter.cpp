/*
 * Fills its own object, once at creation, with two child groups: ground chunks to draw and collide
 * with, then decorative clouds. The ground meshes come from BuildIslandChunks, fed with the shared
 * IslandLayout's shape and the palette asset. The clouds take their count, look and seed from the
 * same layout's data and are spread over the land's bounds, and they get a renderer but no
 * collider here.
 */
#include "world/island/IslandPresenter.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Palette.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "shell/GameConstant.h"
#include "world/island/IslandData.h"
#include "world/island/IslandLayout.h"
#include "world/island/IslandMesher.h"
#include "world/island/IslandShape.h"

BRISKTOR_COMPONENT(IslandPresenter);

void IslandPresenter::OnCreate() {
  BuildGround();
  BuildClouds();
}

void IslandPresenter::BuildGround() {
  engine::Assets& assets = Ctx().GetAssets();
  const engine::Palette palette =
      engine::Palette::Parse(assets.Load("models/palette"), assets.FileName("models/palette"));
  const int ground = GetObject().GetWorld().LayerIndex(GameConstant::Layer::GROUND);
  engine::Object& parent = GetObject().CreateChild("Ground");
  for (IslandChunk& chunk : BuildIslandChunks(IslandLayout::Instance().Shape(), palette)) {
    engine::Object& piece = parent.CreateChild(fmt::format("Chunk_{}_{}", chunk.x, chunk.z));
    piece.SetLayer(ground);
    auto& renderer = piece.Add<engine::MeshRenderer>();
    renderer.castShadows = false;
    // The drawn mesh is moved out of the chunk into shared ownership. Surface and walls are
    // separate members, so they are still whole when the colliders take them below.
    renderer.SetMesh(std::make_shared<engine::MeshData>(std::move(chunk.ground)));
    piece.Add<engine::MeshCollider>().SetMesh(chunk.surface);
    // Walls get a child object of their own, so their collider stays apart from the surface's; a
    // chunk without wall triangles gets none.
    if (chunk.walls.TriangleCount() == 0) continue;
    engine::Object& walls = piece.CreateChild("Walls");
    walls.SetLayer(ground);
    walls.Add<engine::MeshCollider>().SetMesh(chunk.walls);
  }
}

// Clouds drift in a ring beneath the island, so its edges hang over sky with something in it.
void IslandPresenter::BuildClouds() {
  const IslandLayout& layout = IslandLayout::Instance();
  const IslandData::Clouds& clouds = layout.Data().clouds;
  // An empty model list has to stop here, since the loop below indexes into it.
  if (clouds.count <= 0 || clouds.models.empty()) return;
  engine::Vec2 lo, hi;
  layout.Shape().Bounds(lo, hi);
  lo -= clouds.margin;
  hi += clouds.margin;
  // One seeded generator serves all clouds in turn, so adding or dropping a draw inside the loop
  // changes every cloud after it.
  engine::Random random(layout.Data().seed);
  engine::Object& parent = GetObject().CreateChild("Clouds");
  for (int i = 0; i < clouds.count; ++i) {
    // The bounds are in (x, z), so their y gives the world z, while the height comes from
    // clouds.depth.
    const engine::Vec3 at(random.Range(lo.x, hi.x), random.Range(clouds.depth.x, clouds.depth.y),
                          random.Range(lo.y, hi.y));
    const std::string& model =
        clouds.models[static_cast<size_t>(random.RangeInt(0, static_cast<int>(clouds.models.size())))];
    engine::Object& cloud = parent.CreateChild(fmt::format("Cloud_{:02}", i + 1));
    cloud.SetLocalPosition(at);
    cloud.SetLocalRotation(engine::Euler(0, random.Range(0, 360), 0));
    cloud.SetLocalScale(engine::Vec3(random.Range(clouds.scale.x, clouds.scale.y)));
    auto& renderer = cloud.Add<engine::MeshRenderer>();
    renderer.model = model;
    renderer.receiveShadows = false;
  }
}
