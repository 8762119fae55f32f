#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace uitest;
using engine::Vec2;

std::string HitAt(engine::Context& ctx, Vec2 units) {
  Object* hit = ctx.GetUi().RaycastTopmost(Pixel(units));
  return hit ? hit->Name() : "";
}

TEST(Raycast, TopmostTargetWinsAcrossCanvasesAndGroups) {
  engine::Context ctx({}, {});
  Object& hud = MakeCanvas(ctx, "Hud", 0);
  Object& popup = MakeCanvas(ctx, "Popup", 5);
  Box(hud, "Back", Vec2(0), Vec2(600));
  Box(hud, "Front", Vec2(0), Vec2(200));           // later sibling: drawn over Back
  Box(popup, "Label", Vec2(0), Vec2(100), false);  // decorative: lets hits through
  Object& faded = Box(popup, "Faded", Vec2(200, 0), Vec2(100));
  Object& ghost = Box(popup, "Ghost", Vec2(-200, 0), Vec2(100));
  faded.Add<engine::ui::CanvasGroup>().alpha = 0;  // invisible still takes hits
  ghost.Add<engine::ui::CanvasGroup>().blocksRaycasts = false;
  ctx.Frame(1 / 60.f);

  EXPECT_EQ(HitAt(ctx, {0, 0}), "Front");
  EXPECT_EQ(HitAt(ctx, {150, 150}), "Back");
  EXPECT_EQ(HitAt(ctx, {200, 0}), "Faded");
  EXPECT_EQ(HitAt(ctx, {-200, 0}), "Back");
  EXPECT_EQ(HitAt(ctx, {0, 400}), "");

  // Sort order decides between canvases, not creation order.
  popup.Get<engine::ui::Canvas>()->sortOrder = -1;
  Box(popup, "Cover", Vec2(0), Vec2(300));
  ctx.Frame(1 / 60.f);
  EXPECT_EQ(HitAt(ctx, {0, 0}), "Front");
  hud.SetActive(false);
  ctx.Frame(1 / 60.f);
  EXPECT_EQ(HitAt(ctx, {0, 0}), "Cover");
}

TEST(Raycast, MasksCutHitsToTheirRectangleOrHole) {
  engine::Context ctx({}, {});
  Object& canvas = MakeCanvas(ctx, "Canvas");
  Box(canvas, "Below", Vec2(0), Vec2(700));
  // A dark overlay with a hole over the button below it, as a tutorial shows.
  Object& overlay = canvas.CreateChild("Overlay");
  Place(overlay, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  Object& hole = Box(overlay, "Hole", Vec2(0, -300), Vec2(100), false);
  hole.Add<engine::ui::Mask>().inverse = true;
  Object& shade = hole.CreateChild("Shade");
  Place(shade, Vec2(0), Vec2(0), Vec2(0.5f), Vec2(0), Vec2(4000));
  shade.Add<engine::ui::Image>();
  Object& viewport = Box(canvas, "Viewport", Vec2(0, 300), Vec2(200), false);
  viewport.Add<engine::ui::Mask>();
  Box(viewport, "Row", Vec2(0), Vec2(600, 50));
  ctx.Frame(1 / 60.f);

  EXPECT_EQ(HitAt(ctx, {0, 300}), "Row");
  EXPECT_EQ(HitAt(ctx, {200, 300}), "Shade");  // the row goes on, cut off by the viewport
  EXPECT_EQ(HitAt(ctx, {0, -300}), "Below");   // through the hole
  EXPECT_EQ(HitAt(ctx, {0, -400}), "Shade");
}

TEST(Raycast, WorldCanvasesAreTappedThroughTheCamera) {
  engine::Context ctx({}, {});
  // A board standing 10 m in front of a camera at the origin looking along +z.
  Object& board = ctx.GetWorld().Create("Board");
  auto& canvas = board.Add<engine::ui::Canvas>();
  canvas.renderMode = engine::ui::RenderMode::WorldSpace;
  Place(board, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(400, 300));
  board.SetPosition({0, 0, 10});
  board.SetLocalScale(engine::Vec3(0.01f));
  Box(board, "Panel", Vec2(0), Vec2(400, 300));
  Object& button = Box(board, "Buy", Vec2(100, 0), Vec2(100));
  int clicks = 0;
  button.Add<engine::ui::Button>().AddListener([&] { ++clicks; });
  Object& hud = MakeCanvas(ctx, "Hud");
  Box(hud, "Corner", Vec2(-300, 700), Vec2(100));

  ctx.Frame(1 / 60.f);
  EXPECT_EQ(ctx.GetUi().RaycastTopmost({270, 585}), nullptr);  // no camera: world canvases take no taps

  const engine::Mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 540.0f / 1170, 0.1f, 100.0f);
  ctx.GetUi().SetWorldCamera([projection] { return projection; });
  // x = 1 m at 10 m depth lies 1 / (10 tan 30deg aspect) of the half width right of the centre.
  const float right = 270 + 270 * 1 / (10 * std::tan(glm::radians(30.0f)) * 540.0f / 1170);
  EXPECT_EQ(ctx.GetUi().RaycastTopmost({right, 585})->Name(), "Buy");
  EXPECT_EQ(ctx.GetUi().RaycastTopmost({270, 585}), nullptr) << "a board's panel takes no touch";

  Touch(ctx, engine::PointerEvent::Kind::Down, {right, 585});
  EXPECT_TRUE(ctx.GetUi().IsPointerOverUi());
  Touch(ctx, engine::PointerEvent::Kind::Up, {right, 585});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ctx.GetUi().RaycastTopmost(Pixel({-300, 700}))->Name(), "Corner");
}

}  // namespace

namespace {

// Counts the laid-out graphics of an object, over every layer.
size_t Laid(engine::Context& ctx, const Object& object) {
  size_t count = 0;
  for (const auto& layer : ctx.GetUi().Frame().layers)
    for (const auto& element : layer.elements)
      if (&element.graphic->GetObject() == &object) ++count;
  return count;
}

TEST(Raycast, AGraphicScaledFlatIsNeitherDrawnNorHit) {
  engine::Context ctx({}, {});
  Object& hud = MakeCanvas(ctx, "Hud");
  Box(hud, "Back", Vec2(0), Vec2(600));
  Object& bar = Box(hud, "Bar", Vec2(0), Vec2(300, 60));
  bar.SetLocalScale({0, 1, 1});
  ctx.Frame(1 / 60.f);
  EXPECT_EQ(Laid(ctx, bar), 0u);
  EXPECT_EQ(HitAt(ctx, {0, 0}), "Back");
  bar.SetLocalScale({1, 1, 1});
  ctx.Frame(1 / 60.f);
  EXPECT_EQ(Laid(ctx, bar), 1u);
  EXPECT_EQ(HitAt(ctx, {0, 0}), "Bar");
}

}  // namespace
