/*
 * Checks where rectangles end up after a frame, for anchors, canvas scaling, safe area,
 * reparenting and layout groups. World rectangles are in screen pixels and the fields in canvas
 * units; the 540 x 1170 screen shows 1560 units of height, so one unit is 0.75 pixels. Changes are
 * followed by a frame before the results are read, because layout happens there.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace uitest;
using engine::Vec2;
using engine::ui::Rect;
using engine::ui::RectTransform;

// One child placement: the five vectors go to Place in this order.
struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, position, size;
  Rect expected;  // in the parent's units, origin at its bottom left
};

// The size adds to the span between the anchors. "Stretched with inset" spans 400 x 200 and adds
// (-40, -20), giving 360 x 180 around the centre: 20 to 380 and 10 to 190. In "top strip" the
// pivot is the top edge, 5 below 200, so it runs from 195 down to 165.
TEST(RectTransform, AnchorsPivotsAndOffsetsPlaceTheRectangle) {
  // A 400 x 200 parent; child rectangles in its units from its bottom left corner.
  const LayoutCase cases[] = {
      {"centred", Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(100, 50), {{150, 75}, {250, 125}}},
      {"offset", Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(30, -20), Vec2(100, 50), {{180, 55}, {280, 105}}},
      {"bottom left pivot", Vec2(0), Vec2(0), Vec2(0), Vec2(10, 20), Vec2(100, 50), {{10, 20}, {110, 70}}},
      {"top right corner", Vec2(1), Vec2(1), Vec2(1), Vec2(-10, -10), Vec2(60, 40), {{330, 150}, {390, 190}}},
      {"stretched with inset", Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(-40, -20), {{20, 10}, {380, 190}}},
      {"top strip", Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 1), Vec2(0, -5), Vec2(0, 30), {{0, 165}, {400, 195}}},
      {"left half", Vec2(0), Vec2(0.5f, 1), Vec2(0, 0.5f), Vec2(0), Vec2(0), {{0, 0}, {200, 200}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Context ctx({}, {});
    Object& canvas = MakeCanvas(ctx, "Canvas");
    Object& parent = canvas.CreateChild("Parent");
    // A zero pivot on a centred anchor puts the parent's bottom left corner, the origin of the
    // expected rectangles, at the screen's centre.
    Place(parent, Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(0), Vec2(400, 200));
    Object& child = parent.CreateChild("Child");
    RectTransform& rt = Place(child, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    ctx.Frame(1 / 60.f);
    // The parent's bottom left corner sits at the screen's centre: (270, 585) pixels.
    const Rect got = rt.WorldRect();
    EXPECT_NEAR((got.min.x - 270) / 0.75f, c.expected.min.x, 1e-3f);
    EXPECT_NEAR((got.min.y - 585) / 0.75f, c.expected.min.y, 1e-3f);
    EXPECT_NEAR((got.max.x - 270) / 0.75f, c.expected.max.x, 1e-3f);
    EXPECT_NEAR((got.max.y - 585) / 0.75f, c.expected.max.y, 1e-3f);
    // Size is in canvas units, so it needs no conversion.
    EXPECT_EQ(rt.Size(), c.expected.Size());
  }
}

TEST(RectTransform, CanvasFollowsScreenHeightAndSafeArea) {
  engine::Context ctx({}, {});
  Object& canvas = MakeCanvas(ctx, "Canvas");
  Object& safe = canvas.CreateChild("Safe");
  Place(safe, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  safe.Add<engine::ui::SafeArea>();
  ctx.GetUi().SetSafeAreaInsets({0, 0, 90, 30});  // a notch above, a bar below
  ctx.Frame(1 / 60.f);
  EXPECT_EQ(canvas.Get<RectTransform>()->Size(), Vec2(720, 1560));
  // In pixels: 30 off the bottom, and 1170 - 90 = 1080 at the top.
  EXPECT_EQ(safe.Get<RectTransform>()->WorldRect(), (Rect{{0, 30}, {540, 1080}}));

  // A wider, shorter screen keeps 1560 units of height.
  ctx.GetUi().SetScreenSize({1560, 780});
  ctx.Frame(1 / 60.f);
  EXPECT_EQ(canvas.Get<RectTransform>()->Size(), Vec2(3120, 1560));
  // 780 pixels over 1560 units is 0.5, and 1560 pixels of width then make 3120 units.
  EXPECT_FLOAT_EQ(canvas.Get<engine::ui::Canvas>()->ScaleFactor(), 0.5f);
}

TEST(RectTransform, MovesAndReparentingKeepTheWorldPosition) {
  engine::Context ctx({}, {});
  Object& a = MakeCanvas(ctx, "A");
  Object& b = MakeCanvas(ctx, "B");
  Object& holder = b.CreateChild("Holder");
  Place(holder, Vec2(1), Vec2(1), Vec2(0.5f), Vec2(-100, -100), Vec2(200, 200));
  Object& icon = Box(a, "Icon", Vec2(0), Vec2(50));
  ctx.Frame(1 / 60.f);

  // A world position is set in pixels, and the anchored position has to follow in units from the
  // canvas centre.
  icon.SetPosition({100, 200, 0});
  ctx.Frame(1 / 60.f);
  EXPECT_EQ(engine::Vec2(icon.Position()), Vec2(100, 200));
  const Vec2 anchored = icon.Get<RectTransform>()->anchoredPosition;
  EXPECT_NEAR(anchored.x, (100 - 270) / 0.75f, 1e-3f);
  EXPECT_NEAR(anchored.y, (200 - 585) / 0.75f, 1e-3f);

  // The holder hangs from the top right corner of another canvas, so the anchored position must be
  // worked out anew for the icon to stay put.
  icon.SetParent(&holder, true);
  ctx.Frame(1 / 60.f);
  EXPECT_NEAR(icon.Position().x, 100, 1e-3f);
  EXPECT_NEAR(icon.Position().y, 200, 1e-3f);

  // A new pivot moves the rectangle around the same position.
  icon.Get<RectTransform>()->SetPivot(Vec2(0));
  ctx.Frame(1 / 60.f);
  // The left edge now lies on the position itself; with the centred pivot it was 25 units, or
  // 18.75 pixels, further left.
  EXPECT_NEAR(icon.Get<RectTransform>()->WorldRect().min.x, 100, 1e-3f);
}

TEST(RectTransform, LayoutGroupsPlaceChildrenWithPaddingAndSpacing) {
  engine::Context ctx({}, {});
  Object& canvas = MakeCanvas(ctx, "Canvas");
  Object& row = canvas.CreateChild("Row");
  Place(row, Vec2(0), Vec2(0), Vec2(0), Vec2(0), Vec2(500, 100));
  auto& layout = row.Add<engine::ui::HorizontalLayout>();
  layout.padding = {20, 10, 0, 0};
  layout.spacing = 5;
  layout.childAlignment = engine::ui::Alignment::MiddleLeft;
  Object& first = Box(row, "First", Vec2(0), Vec2(60, 40));
  Object& hidden = Box(row, "Hidden", Vec2(0), Vec2(999, 40));
  // An inactive child takes neither width nor spacing: the second box starts at 20 + 60 + 5 = 85.
  hidden.SetActive(false);
  Object& second = Box(row, "Second", Vec2(0), Vec2(80, 100));
  ctx.Frame(1 / 60.f);
  // The row and the column both start at the screen's bottom left corner, so dividing by the scale
  // is enough.
  const auto units = [](const Object& o) {
    const Rect r = o.Get<RectTransform>()->WorldRect();
    return Rect{r.min / 0.75f, r.max / 0.75f};
  };
  EXPECT_EQ(units(first), (Rect{{20, 30}, {80, 70}}));
  EXPECT_EQ(units(second), (Rect{{85, 0}, {165, 100}}));

  // The row shrinks from 500 to its padding, active children and one gap.
  layout.fitContent = true;
  ctx.Frame(1 / 60.f);
  EXPECT_FLOAT_EQ(row.Get<RectTransform>()->Size().x, 20 + 60 + 5 + 80 + 10);

  auto& column = canvas.CreateChild("Column").Add<engine::ui::VerticalLayout>();
  Place(column.GetObject(), Vec2(0), Vec2(0), Vec2(0), Vec2(0), Vec2(100, 300));
  column.spacing = 10;
  column.childAlignment = engine::ui::Alignment::UpperCenter;
  Object& top = Box(column.GetObject(), "Top", Vec2(0), Vec2(50, 40));
  Object& next = Box(column.GetObject(), "Next", Vec2(0), Vec2(50, 40));
  ctx.Frame(1 / 60.f);
  // The column fills from its top at 300: 300 - 40 = 260, then 10 of spacing and another 40 down
  // to 210. Sideways, (100 - 50) / 2 = 25.
  EXPECT_EQ(units(top), (Rect{{25, 260}, {75, 300}}));
  EXPECT_EQ(units(next), (Rect{{25, 210}, {75, 250}}));
}

}  // namespace
