/*
 * Draws small scenes off screen and checks the result in two ways: by the colour of chosen pixels
 * and by the renderer's counts of draw calls and triangles. A test builds its scene with the
 * fixture's helpers, calls Draw, and then asks for the colour at a point in the world, which the
 * fixture's camera maps to a pixel. Pixels are read once per picture and kept, so a test that
 * renders without Draw must clear them itself. The stb macros have to stand before the header,
 * which reads them to decide what to compile into this file.
 */
#define STB_IMAGE_IMPLEMENTATION
// Its SIMD paths need constant shifts that an unoptimised build cannot fold.
#define STBI_NO_SIMD
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "RenderFixture.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"

namespace {

using engine::Quality;
using engine::Vec3;
using rendertest::Box;
using rendertest::RenderFixture;
using rendertest::Rgba;

// The weights add up to 1, so a grey keeps its value. One brightness per colour lets lit and
// shaded ground be compared whatever their hue.
float Luma(Vec3 c) {
  return glm::dot(c, Vec3(0.3f, 0.59f, 0.11f));
}

class Rendering : public RenderFixture {};

TEST_F(Rendering, DrawsSkyBoxAndGroundAndWritesThePicture) {
  BuildYard();
  Draw();
  // PixelAt counts y from the bottom, so this is just under the top edge.
  const Vec3 sky = PixelAt(kWidth / 2, kHeight - 2);
  EXPECT_GT(sky.b, sky.r + 0.2f) << "the top of the picture is blue sky";
  // The camera stands at negative z, so the face it sees is the one at z = -0.7, half the box's
  // width from its centre.
  const Vec3 box = ColorAt({0, 0.7f, -0.7f});
  EXPECT_GT(box.r, box.g + 0.25f) << "the box's front shows red";
  const Vec3 ground = ColorAt({-3, 0, -3});
  EXPECT_GT(ground.g, ground.r + 0.1f) << "the ground is green";

  const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "yard.png";
  Renderer().Shot(path);
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for four channels whatever the file holds, which is why the pixel offsets
  // below step by 4.
  stbi_uc* png = stbi_load(path.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(width, kWidth);
  EXPECT_EQ(height, kHeight);
  // The file's first row is the picture's top: sky.
  EXPECT_GT(png[(width / 2) * 4 + 2], png[(width / 2) * 4] + 40);
  stbi_image_free(png);
  EXPECT_NE(Renderer().GlFacts().version.find("OpenGL ES 3"), std::string::npos);
}

TEST_F(Rendering, FollowsTheSurfaceSize) {
  BuildYard();
  Draw();
  surface_->Resize(kWidth / 2, kHeight / 2);
  Draw();
  int width = 0, height = 0;
  // These are local sizes; the fixture's own keep describing the picture that PixelAt holds.
  Renderer().ReadPixels(width, height);
  EXPECT_EQ(width, kWidth / 2);
  EXPECT_EQ(height, kHeight / 2);
  EXPECT_EQ(Renderer().RenderHeight(), kHeight / 2);
}

TEST_F(Rendering, LowSeesAHazedCameraAHundredMetresDeep) {
  // Looking level along +z: a green box 50 m ahead and another 150 m ahead, off to the side.
  AddMesh("Near", Box({6, 6, 6}, Rgba(30, 200, 30)), {-4, 0, 50});
  // The boxes sit on opposite sides of the view's centre, so the near one does not hide the far
  // one.
  AddMesh("Far", Box({14, 14, 14}, Rgba(30, 200, 30)), {12, 0, 150});
  camera_ = &AddCamera({0, 0, 0}, {0, 0, 10});
  for (Quality quality : {Quality::Low, Quality::Medium, Quality::High}) {
    Renderer().SetQuality(quality);
    Draw();
    // Samples the face towards the camera: 50 - 3 = 47, and 150 - 7 = 143 for the far box, which
    // lies beyond the hundred metres of Low.
    const Vec3 near = ColorAt({-4, 0, 47});
    EXPECT_GT(near.g, near.b + 0.4f) << "short of the haze, quality " << static_cast<int>(quality);
    const Vec3 far = ColorAt({12, 0, 143});
    if (quality == Quality::Low)
      EXPECT_GT(far.b, far.g) << "beyond the reach only sky";
    else
      EXPECT_GT(far.g, far.b + 0.1f) << "hazed but there, quality " << static_cast<int>(quality);
  }
}

TEST_F(Rendering, ShadowFallsBesideTheBoxOnlyWhenThePresetHasShadows) {
  BuildYard();
  for (Quality quality : {Quality::Low, Quality::Medium, Quality::High}) {
    Renderer().SetQuality(quality);
    Draw();
    // The box ends at x = 0.7, so both points lie on open ground, one on each side of it. Without
    // shadows they must look alike.
    const float shaded = Luma(ColorAt({1.25f, 0, 0.2f}));
    const float lit = Luma(ColorAt({-1.6f, 0, 0.2f}));
    if (quality == Quality::Low) {
      EXPECT_NEAR(shaded, lit, 0.03f);
    } else {
      EXPECT_LT(shaded, lit * 0.8f) << "quality " << static_cast<int>(quality);
    }
  }
}

TEST_F(Rendering, LooksRecolourTheBox) {
  BuildYard();
  Renderer().SetQuality(Quality::Low);
  const Vec3 front{0, 0.7f, -0.7f};
  Draw();
  // Kept for the translucent case, which is judged by how much green it gains over the plain box.
  const Vec3 normal = ColorAt(front);

  box_->look = engine::MeshLook::Gold;
  Draw();
  const Vec3 gold = ColorAt(front);
  EXPECT_GT(gold.r, 0.5f);
  EXPECT_GT(gold.g, 0.35f);
  EXPECT_LT(gold.b, gold.g * 0.6f) << "gold is yellow";

  box_->look = engine::MeshLook::Normal;
  box_->flashColor = {1, 1, 1};
  // At full strength the flash replaces the lit colour, so every channel must be close to white.
  box_->flashAmount = 1;
  Draw();
  EXPECT_GT(glm::min(glm::min(ColorAt(front).r, ColorAt(front).g), ColorAt(front).b), 0.95f);

  box_->flashAmount = 0;
  box_->look = engine::MeshLook::Translucent;
  box_->tint = {1, 1, 1, 0.4f};
  Draw();
  EXPECT_GT(ColorAt(front).g, normal.g + 0.2f) << "the ground shows through";

  box_->look = engine::MeshLook::Normal;
  box_->outline = true;
  box_->outlineWidth = 0.08f;
  box_->outlineColor = {0, 0, 0};
  // The comma draws first and then reads the count, which belongs to the latest picture.
  const uint32_t before = (Draw(), Renderer().Stats().drawCalls);
  box_->outline = false;
  Draw();
  // Without the outline, ground and box share one call. With it there are three: the ground, the
  // box and the hull.
  EXPECT_EQ(before, Renderer().Stats().drawCalls + 2)
      << "an outlined box leaves the merged call for one of its own, and its hull is one more";
}

TEST_F(Rendering, SharedMeshesDrawInOneCall) {
  Renderer().SetQuality(Quality::Low);
  camera_ = &AddCamera({0, 12, -14}, {0, 0, 0});
  // Too many triangles to be merged: each kind of ball is an instanced call.
  auto ball = [] {
    return std::make_shared<engine::MeshData>(engine::shapes::Sphere(0.3f, 3, 0, 1, Rgba(200, 200, 60)));
  };
  auto shared = ball();
  std::vector<engine::MeshRenderer*> balls;
  // Lays the balls out in 5 rows of 6, all within view, so that culling does not disturb the
  // counts.
  for (int i = 0; i < 30; ++i)
    balls.push_back(
        &AddMesh("Ball", shared, {static_cast<float>(i % 6) - 2.5f, 0, static_cast<float>(i / 6) - 2}));
  Draw();
  const engine::FrameStats together = Renderer().Stats();
  // Each ball gets a mesh of its own with the same shape: the triangles stay equal, but no two can
  // share a call.
  for (auto* b : balls) b->SetMesh(ball());
  Draw();
  const engine::FrameStats apart = Renderer().Stats();
  EXPECT_EQ(together.drawCalls, 2u) << "sky and one instanced call";
  // The sky and 30 separate balls.
  EXPECT_EQ(apart.drawCalls, 31u);
  EXPECT_EQ(together.triangles, apart.triangles);
}

TEST_F(Rendering, SmallMeshesOfManyKindsDrawInOneMergedCallThatLooksTheSame) {
  Renderer().SetQuality(Quality::Medium);
  BuildYard();
  // Turned and stretched, so that positions and normals both go through the move.
  box_->GetObject().SetRotation(engine::Euler(0, 30, 0));
  box_->GetObject().SetLocalScale({1.5f, 0.6f, 1});
  std::vector<engine::MeshRenderer*> boxes;
  for (int i = 0; i < 20; ++i)
    boxes.push_back(
        &AddMesh("Box", Box({0.3f, 0.3f, 0.3f}, Rgba(60, 60, 200)),
                 {static_cast<float>(i % 5) * 0.6f + 2, 0.15f, static_cast<float>(i / 5) * 0.6f - 1}));
  const Vec3 top{0, 0.84f, -0.1f}, front{0.2f, 0.4f, -0.5f}, shaded{1.4f, 0, 0.6f};
  Draw();
  const engine::FrameStats merged = Renderer().Stats();
  // The colours must be taken now, as the next Draw replaces the picture.
  const Vec3 mergedTop = ColorAt(top), mergedFront = ColorAt(front), mergedShaded = ColorAt(shaded);
  // A flash, however faint, keeps a mesh out of the merged call.
  for (auto* b : boxes) b->flashAmount = 1e-6f;
  box_->flashAmount = 1e-6f;
  Draw();
  EXPECT_EQ(merged.drawCalls, 3u) << "shadows and scene: one merged call each, and the sky";
  EXPECT_GT(Renderer().Stats().drawCalls, merged.drawCalls + 5) << "each kind seen in a call of its own";
  EXPECT_EQ(merged.triangles, Renderer().Stats().triangles);
  // Inside this loop merged is a colour and hides the frame counts of the same name.
  for (const auto& [merged, alone] :
       {std::pair{mergedTop, ColorAt(top)}, std::pair{mergedFront, ColorAt(front)},
        std::pair{mergedShaded, ColorAt(shaded)}})
    EXPECT_LT(glm::length(merged - alone), 0.02f);
  EXPECT_LT(Luma(mergedShaded), Luma(ColorAt({-1.6f, 0, 0.2f})) * 0.8f) << "merged meshes cast shadows";
}

TEST_F(Rendering, CullsWhatTheCameraCannotSee) {
  Renderer().SetQuality(Quality::Low);
  camera_ = &AddCamera({0, 2, -10}, {0, 0, 0});
  auto box = Box({1, 1, 1}, Rgba(200, 60, 60));
  AddMesh("Seen", box, {0, 0, 0});
  // The camera is at z = -10 and looks towards +z, so these are at its back.
  for (int i = 0; i < 10; ++i) AddMesh("Behind", box, {static_cast<float>(i), 0, -14});
  AddMesh("Aside", box, {40, 0, 0});
  // This box is in plain view; only its layer can keep it out.
  auto& hidden = AddMesh("OtherLayer", box, {1, 0, 0});
  hidden.GetObject().SetLayer(5);
  camera_->cullingMask = ~(1u << 5);
  Draw();
  // The sky counts as one triangle and a box as twelve.
  EXPECT_EQ(Renderer().Stats().triangles, 1u + 12u) << "the sky and the one box in view";

  camera_->cullingMask = ~0u;
  Draw();
  // With all layers on, the box on layer 5 joins in; those behind and aside stay culled.
  EXPECT_EQ(Renderer().Stats().triangles, 1u + 24u);
}

TEST_F(Rendering, DisabledCameraDrawsNothing) {
  BuildYard();
  camera_->SetEnabled(false);
  Draw();
  EXPECT_EQ(Renderer().Stats().drawCalls, 0u);
  // With no camera at work even the sky is left out, and the picture is black.
  EXPECT_EQ(PixelAt(kWidth / 2, kHeight / 2), Vec3(0));
}

TEST_F(Rendering, PresetsCapTheLinesOfThePicture) {
  BuildYard();
  struct Case {
    Quality quality;
    float scale;
    int lines;
  };
  // The surface has 480 lines, so a scale of 4 asks for 1920. Medium and High grant that, while
  // Low stops at 1440. Half scale gives 240.
  for (const Case& c : {Case{Quality::Low, 4, 1440}, Case{Quality::Medium, 4, 1920},
                        Case{Quality::High, 4, 1920}, Case{Quality::High, 0.5f, 240}}) {
    Renderer().SetQuality(c.quality);
    Renderer().SetRenderScale(c.scale);
    Draw();
    EXPECT_EQ(Renderer().RenderHeight(), c.lines);
    // Adding half the divisor rounds the width to the nearest pixel: 1440 lines give 810 and 240
    // lines give 135.
    EXPECT_EQ(Renderer().RenderWidth(), (c.lines * kWidth + kHeight / 2) / kHeight);
  }
  EXPECT_GT(ColorAt({0, 0.7f, -0.7f}).r, 0.5f) << "the small picture is scaled onto the whole surface";
}

TEST_F(Rendering, ScreenCanvasesDrawOnTopAndClip) {
  BuildYard();
  engine::DrawList2D ui;
  auto quad = [&](float x, float y, float w, float h, uint32_t color) {
    const auto base = static_cast<uint32_t>(ui.vertices.size());
    ui.vertices.push_back({{x, y}, {0, 0}, color});
    ui.vertices.push_back({{x + w, y}, {1, 0}, color});
    ui.vertices.push_back({{x + w, y + h}, {1, 1}, color});
    ui.vertices.push_back({{x, y + h}, {0, 1}, color});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) ui.indices.push_back(base + i);
  };
  // Canvas coordinates are pixels from the bottom left, as in PixelAt, so the first quad is a
  // strip along the bottom edge.
  quad(0, 0, kWidth, 40, Rgba(255, 0, 255));
  quad(0, 100, kWidth, 40, Rgba(0, 0, 255, 128));
  ui.layers.resize(2);
  ui.layers[0].sortOrder = 1;
  // This batch is clipped to the left half of the screen and draws the first six indices; the next
  // one draws the other six without clipping.
  ui.layers[0].batches.push_back({nullptr, true, {0, 0, kWidth / 2.f, kHeight}, 0, 6});
  ui.layers[1].batches.push_back({nullptr, false, {}, 6, 6});
  context_->Frame(1 / 60.f);
  // Renders once without the canvas to learn what lies under the half-transparent strip. Nothing
  // has been read before this, so PixelAt fetches a fresh picture.
  const Vec3 under = (Renderer().Render(), PixelAt(kWidth * 3 / 4, 120));
  Renderer().Render(&ui);
  // Drops the picture without the canvas; otherwise the checks below would read that one again.
  pixels_.clear();
  EXPECT_EQ(PixelAt(10, 20), Vec3(1, 0, 1));
  EXPECT_NE(PixelAt(kWidth * 3 / 4, 20), Vec3(1, 0, 1)) << "clipped by the scissor";
  const Vec3 half = PixelAt(kWidth * 3 / 4, 120);
  // An alpha of 128 is about one half: half of the old blue stays and half of full blue is added,
  // while red is merely halved.
  EXPECT_NEAR(half.b, under.b * 0.5f + 0.5f, 0.02f) << "straight alpha blends half the blue in";
  EXPECT_NEAR(half.r, under.r * 0.5f, 0.02f);
}

TEST_F(Rendering, WorldCanvasesFollowTheirCameraMask) {
  BuildYard();
  Renderer().SetQuality(Quality::Low);
  engine::DrawList2D ui;
  const uint32_t color = Rgba(0, 0, 255);
  ui.vertices = {
      {{-1, -1}, {0, 0}, color}, {{1, -1}, {1, 0}, color}, {{1, 1}, {1, 1}, color}, {{-1, 1}, {0, 1}, color}};
  ui.indices = {0, 1, 2, 0, 2, 3};
  ui.layers.resize(1);
  ui.layers[0].worldSpace = true;
  // Moves the centre of the quad, which is 2 by 2 units, to the point sampled below.
  ui.layers[0].world = glm::translate(engine::Mat4(1), Vec3(-1, 2.6f, 0));
  ui.layers[0].batches.push_back({nullptr, false, {}, 0, 6});
  camera_->cullingMask = ~(1u << 3);
  for (uint32_t mask : {1u << 3, ~0u}) {
    // The camera leaves out layer 3. A mask of that layer alone shares no bit with the camera's
    // and hides the canvas; a full mask shares many and shows it.
    ui.layers[0].cameraMask = mask;
    context_->Frame(1 / 60.f);
    Renderer().Render(&ui);
    pixels_.clear();
    const bool seen = ColorAt({-1, 2.6f, 0}) == Vec3(0, 0, 1);
    EXPECT_EQ(seen, mask == ~0u);
  }
}

TEST_F(Rendering, IconsShowTheMeshAloneOnClear) {
  engine::Image icon;
  Renderer().RenderIcon(Box({1, 2, 1}, Rgba(220, 70, 60)), 64, icon);
  ASSERT_EQ(icon.width, 64);
  ASSERT_EQ(icon.pixels.size(), 64u * 64u * 4u);
  EXPECT_EQ(icon.version, 1u);
  // Four bytes per pixel, with alpha at index 3.
  auto at = [&](int x, int y) { return &icon.pixels[(static_cast<size_t>(y) * 64 + x) * 4]; };
  EXPECT_EQ(at(0, 0)[3], 0) << "clear around the thing";
  EXPECT_EQ(at(32, 32)[3], 255);
  EXPECT_GT(at(32, 32)[0], at(32, 32)[1] + 60) << "in its own colour";
  EXPECT_EQ(at(32, 0)[3], 0) << "fitted with a margin at the top";
  EXPECT_GT(at(32, 6)[3], 0) << "and filling the height";
}

TEST_F(Rendering, ParticlesDrawInOneCallPerKind) {
  BuildYard();
  Renderer().SetQuality(Quality::Low);
  Draw();
  // The yard's own calls, to be subtracted from the count with particles.
  const uint32_t base = Renderer().Stats().drawCalls;
  for (int i = 0; i < 4; ++i) {
    engine::Object& o = World().Create("Puffs");
    o.SetPosition({-1.2f + static_cast<float>(i) * 0.2f, 2.6f, 0});
    auto& puffs = o.Add<engine::ParticleSystem>();
    puffs.rateOverTime = 0;
    puffs.startSpeed = 0;
    puffs.startSize = 0.8f;
    puffs.softness = 0.1f;
    // Both start colours are the same red, so no mixture of the two can change the pixel checked
    // below.
    puffs.startColor = puffs.startColorAlt = {1, 0, 0, 1};
    puffs.Emit(20);
  }
  engine::Object& o = World().Create("Chips");
  o.SetPosition({1.2f, 2.6f, 0});
  auto& chips = o.Add<engine::ParticleSystem>();
  chips.look = engine::ParticleLook::Shard;
  chips.rateOverTime = 0;
  chips.startSpeed = 0;
  chips.Emit(5);
  Draw();
  // Four systems of puffs share one call, and the shards, being of another kind, add the second.
  EXPECT_EQ(Renderer().Stats().drawCalls, base + 2);
  // The puffs stand at x = -1.2 to -0.6, so -0.9 is the middle of the row, where they overlap.
  const Vec3 puff = ColorAt({-0.9f, 2.6f, 0});
  EXPECT_GT(puff.r, 0.8f);
  EXPECT_LT(puff.g, 0.15f);
}

TEST_F(Rendering, ThickFogDrawsInOneLayerBehindWhatStandsInFront) {
  BuildYard();
  Renderer().SetQuality(Quality::Low);
  Draw();
  const uint32_t base = Renderer().Stats().drawCalls;
  // A bank of big blue puffs behind the box: many screens of blended pixels.
  engine::Object& o = World().Create("Fog");
  // The camera looks from negative z, so z = 4 puts the fog beyond the box.
  o.SetPosition({0, 1, 4});
  auto& fog = o.Add<engine::ParticleSystem>();
  fog.rateOverTime = 0;
  fog.startSpeed = 0;
  fog.startSize = 7;
  fog.softness = 0.6f;
  fog.startColor = fog.startColorAlt = {0.2f, 0.3f, 1, 0.5f};
  fog.Emit(30);
  for (Quality quality : {Quality::Low, Quality::High}) {
    Renderer().SetQuality(quality);
    Draw();
    const Vec3 behind = ColorAt({-2.5f, 0, 4});
    EXPECT_GT(behind.b, behind.g + 0.2f)
        << "the ground in the fog turns blue, quality " << static_cast<int>(quality);
    // The fog reaches over this part of the picture too, so the box stays red only if depth is
    // respected when the fog is laid over the scene.
    const Vec3 box = ColorAt({0, 0.7f, -0.7f});
    EXPECT_GT(box.r, box.b + 0.25f) << "the box in front stays red";
  }
  // The shadow map's call comes and goes with the preset: count at Low.
  Renderer().SetQuality(Quality::Low);
  Draw();
  EXPECT_EQ(Renderer().Stats().drawCalls, base + 2) << "all the puffs, then the layer over the scene";
}

}  // namespace
