/*
 * Checks the geometry an image produces for its sliced, filled and tiled modes. Each test builds a
 * canvas with one image, sets its fields, and lets Draw collect the resulting vertices and
 * triangles. Expected values are plain numbers in canvas units around the image's centre, worked
 * out from a 100 x 100 sprite with four unequal borders, so a swapped side shows up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "UiTestKit.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace uitest;
using engine::DrawList2D;
using engine::Vec2;
using engine::ui::FillMethod;
using engine::ui::ImageType;

// A 100 x 100 texture with slice borders left 20, bottom 10, right 30, top 40.
std::shared_ptr<const engine::ui::Sprite> TestSprite() {
  auto texture = std::make_shared<engine::Image>();
  texture->width = texture->height = 100;
  texture->pixels.assign(100 * 100 * 4, 255);
  auto sprite = std::make_shared<engine::ui::Sprite>();
  sprite->name = "test";
  sprite->texture = texture;
  sprite->width = sprite->height = 100;
  sprite->border = {20, 10, 30, 40};
  return sprite;
}

// The sets keep each distinct coordinate once, in ascending order, so they read as the grid lines
// of the mesh however many vertices share them.
struct Drawn {
  DrawList2D list;
  std::set<float> xs, ys, us, vs;
  float area = 0;
};

// The frame runs first so that the image has its laid-out size. Populate is then called directly
// with an identity matrix and a scale of 1, which keeps positions in the image's own units.
Drawn Draw(engine::Context& ctx, engine::ui::Image& image) {
  ctx.Frame(1 / 60.f);
  Drawn d;
  engine::ui::UiMesh mesh(d.list);
  mesh.BeginLayer(false, engine::Mat4(1), ~0u, 0);
  image.Populate(mesh, {ctx.GetUi(), 1});
  mesh.Finish();
  // Rounded to a thousandth, so sums of floats compare with the plain numbers expected.
  const auto round = [](float v) { return std::round(v * 1000) / 1000; };
  for (const auto& v : d.list.vertices) {
    d.xs.insert(round(v.position.x));
    d.ys.insert(round(v.position.y));
    d.us.insert(round(v.uv.x));
    d.vs.insert(round(v.uv.y));
  }
  for (size_t i = 0; i < d.list.indices.size(); i += 3) {
    const Vec2 a = d.list.vertices[d.list.indices[i]].position,
               b = d.list.vertices[d.list.indices[i + 1]].position,
               c = d.list.vertices[d.list.indices[i + 2]].position;
    // Signed area, half the cross product of two edges: a triangle wound the other way would
    // subtract, and overlapping ones would count twice.
    d.area += 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  }
  return d;
}

engine::ui::Image& MakeImage(engine::Context& ctx, Vec2 size) {
  Object& canvas = MakeCanvas(ctx, "Canvas");
  auto& image = Box(canvas, "Image", Vec2(0), size).Get<engine::ui::Image>()[0];
  image.SetSprite(TestSprite());
  return image;
}

TEST(Image, SlicedKeepsCornersAndStretchesTheMiddle) {
  struct Case {
    const char* name;
    Vec2 size;
    float multiplier;
    std::set<float> xs, ys;
  };
  // Multiplier 2 halves the borders: left 20 becomes 10, giving -140. In "too small" the side
  // borders need 50 of 40 units and shrink by 0.8, so left is 16 and ends at -4; top and bottom
  // shrink by 0.4, so bottom is 4 and ends at -6.
  const Case cases[] = {
      {"plain", {300, 200}, 1, {-150, -130, 120, 150}, {-100, -90, 60, 100}},
      {"smaller corners", {300, 200}, 2, {-150, -140, 135, 150}, {-100, -95, 80, 100}},
      // Borders wider than the rectangle shrink in proportion, meeting in the middle.
      {"too small", {40, 20}, 1, {-20, -4, 20}, {-10, -6, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Context ctx({}, {});
    auto& image = MakeImage(ctx, c.size);
    image.imageType = ImageType::Sliced;
    image.pixelsPerUnitMultiplier = c.multiplier;
    const Drawn d = Draw(ctx, image);
    EXPECT_EQ(d.xs, c.xs);
    EXPECT_EQ(d.ys, c.ys);
    EXPECT_NEAR(d.area, c.size.x * c.size.y, 1e-2f);
  }
  engine::Context ctx({}, {});
  auto& image = MakeImage(ctx, {300, 200});
  image.imageType = ImageType::Sliced;
  // The texture's slices: texel rows count from the top, so the top border is v 0 to 0.4.
  const Drawn d = Draw(ctx, image);
  EXPECT_EQ(d.us, (std::set<float>{0, 0.2f, 0.7f, 1}));
  EXPECT_EQ(d.vs, (std::set<float>{0, 0.4f, 0.9f, 1}));
  image.fillCenter = false;
  // Without the centre, the hole is 300 - 20 - 30 by 200 - 10 - 40.
  EXPECT_NEAR(Draw(ctx, image).area, 300 * 200 - 250 * 150, 1e-2f);
}

TEST(Image, FilledShowsTheFillAmount) {
  engine::Context ctx({}, {});
  auto& image = MakeImage(ctx, {200, 200});
  image.imageType = ImageType::Filled;
  image.fillAmount = 0.3f;
  Drawn d = Draw(ctx, image);
  EXPECT_EQ(d.xs, (std::set<float>{-100, -40}));
  // The texture is cut at the same 0.3 as the rectangle, not squeezed into it.
  EXPECT_NEAR(*d.us.rbegin(), 0.3f, 1e-6f);

  image.fillOrigin = 1;
  image.fillMethod = FillMethod::Vertical;
  d = Draw(ctx, image);
  // Filled from the top: 30% of 200 is 60 units, so 40 to 100.
  EXPECT_EQ(d.ys, (std::set<float>{40, 100}));

  image.fillMethod = FillMethod::Radial360;
  image.fillOrigin = 2;  // from the top, clockwise
  // Multiples of an eighth only: on a square each 45 degree sector has the same area, so area
  // follows the amount. Other angles would not match.
  for (float amount : {0.125f, 0.25f, 0.5f, 0.875f, 1.0f}) {
    SCOPED_TRACE(amount);
    image.fillAmount = amount;
    d = Draw(ctx, image);
    EXPECT_NEAR(d.area, 200 * 200 * amount, 1);
  }
  image.fillAmount = 0.25f;
  d = Draw(ctx, image);
  EXPECT_GE(*d.xs.begin(), 0);  // the upper right quarter
  EXPECT_GE(*d.ys.begin(), 0);
  image.fillClockwise = false;
  d = Draw(ctx, image);
  EXPECT_LE(*d.xs.rbegin(), 0);  // the upper left quarter

  image.fillAmount = 0;
  EXPECT_TRUE(Draw(ctx, image).list.vertices.empty());
}

TEST(Image, TiledRepeatsAtTheSpriteSize) {
  engine::Context ctx({}, {});
  auto& image = MakeImage(ctx, {250, 100});
  image.imageType = ImageType::Tiled;
  const Drawn d = Draw(ctx, image);
  // Tiles start at the left edge, and the third is cut to 50 units.
  EXPECT_EQ(d.xs, (std::set<float>{-125, -25, 75, 125}));
  EXPECT_NEAR(d.area, 250 * 100, 1e-2f);
  EXPECT_EQ(d.list.indices.size(), 3u * 6);
}

}  // namespace
