#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace uitest;
using engine::Vec2;
using Kind = engine::PointerEvent::Kind;

// 100 items in a 600-unit viewport, 100-unit rows with no spacing; the viewport's top
// edge sits at 300 units above the screen's centre.
struct ListScene {
  engine::Context ctx{{}, {}};
  Object& canvas = MakeCanvas(ctx, "Canvas");
  Object& object = Box(canvas, "List", Vec2(0), Vec2(500, 600));
  engine::ui::ScrollList& list = object.Add<engine::ui::ScrollList>();
  int made = 0;
  int clicks = 0;
  std::map<Object*, int> boundTo;
  ListScene() {
    list.rowHeight = 100;
    list.spacing = 0;
    list.SetRowFactory([this](Object& content) -> Object& {
      Object& row = content.CreateChild("Row" + std::to_string(made++));
      row.Add<engine::ui::RectTransform>();
      row.Add<engine::ui::Image>();
      row.Add<engine::ui::Button>().AddListener([this] { ++clicks; });
      return row;
    });
    list.SetBinder([this](Object& row, int index) { boundTo[&row] = index; });
    ctx.Frame(1 / 60.f);
    list.SetItemCount(100);
    ctx.Frame(1 / 60.f);
  }
  // The item whose row is under a point of the viewport.
  int ItemAt(Vec2 units) {
    Object* hit = ctx.GetUi().RaycastTopmost(Pixel(units));
    return hit && boundTo.count(hit) ? boundTo[hit] : -1;
  }
  void Drag(float fromY, float toY, int steps) {
    Touch(ctx, Kind::Down, Pixel({0, fromY}));
    for (int i = 1; i <= steps; ++i) Touch(ctx, Kind::Move, Pixel({0, fromY + (toY - fromY) * i / steps}));
    Touch(ctx, Kind::Up, Pixel({0, toY}));
  }
};

TEST(ScrollList, RecyclesAFewRowsForManyItems) {
  ListScene s;
  EXPECT_LE(s.list.RowCount(), 7u);
  EXPECT_EQ(s.ItemAt({0, 250}), 0);
  EXPECT_EQ(s.ItemAt({0, -250}), 5);

  s.list.ScrollToIndex(40);
  s.ctx.Frame(1 / 60.f);
  EXPECT_EQ(s.ItemAt({0, 250}), 40);
  EXPECT_EQ(s.ItemAt({0, -250}), 45);
  s.list.SetScrollOffset(1e6f);
  s.ctx.Frame(1 / 60.f);
  EXPECT_EQ(s.ItemAt({0, -250}), 99);
  EXPECT_FLOAT_EQ(s.list.ScrollOffset(), 100 * 100 - 600);
  EXPECT_LE(s.made, 7);
  EXPECT_LE(s.list.RowCount(), 7u);
}

TEST(ScrollList, DragsWithInertiaAndKeepsItsPlace) {
  ListScene s;
  // Dragging up by 300 units scrolls three rows; the button under the finger never clicks.
  s.Drag(-200, 100, 6);
  EXPECT_EQ(s.clicks, 0);
  const float released = s.list.ScrollOffset();
  EXPECT_GE(released, 300);
  for (int i = 0; i < 30; ++i) s.ctx.Frame(1 / 60.f);
  const float coasted = s.list.ScrollOffset();
  EXPECT_GT(coasted, released);
  for (int i = 0; i < 600; ++i) s.ctx.Frame(1 / 60.f);
  const float rest = s.list.ScrollOffset();
  s.ctx.Frame(1 / 60.f);
  EXPECT_EQ(s.list.ScrollOffset(), rest);

  // New items and a hidden list leave the position alone; a tap still clicks its row.
  s.list.SetItemCount(120);
  s.object.SetActive(false);
  s.ctx.Frame(1 / 60.f);
  s.object.SetActive(true);
  s.ctx.Frame(1 / 60.f);
  EXPECT_EQ(s.list.ScrollOffset(), rest);
  Tap(s.ctx, Pixel({0, 0}));
  EXPECT_EQ(s.clicks, 1);

  // Pulled past the top, it springs back.
  s.list.SetScrollOffset(0);
  s.Drag(100, -200, 6);
  EXPECT_LT(s.list.ScrollOffset(), 0);
  for (int i = 0; i < 120; ++i) s.ctx.Frame(1 / 60.f);
  EXPECT_EQ(s.list.ScrollOffset(), 0);
}

}  // namespace
