/*
 * Drives buttons, toggles and sliders as a finger would: each test builds a canvas in code, queues
 * touches in canvas units turned into pixels, and runs a frame after each one so the UI can react.
 * Results are read from listener counts and from the state of the widgets and their child objects.
 * Some effects, such as the press animation and the slider's fill, are checked after further
 * frames have passed.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace uitest;
using engine::Vec2;
using Kind = engine::PointerEvent::Kind;

// The order of the members matters, since each one is built from those above it, with the context
// first. The listener holds the scene's address, so a scene must stay where it was made.
struct ButtonScene {
  engine::Context ctx{{}, {}};
  Object& canvas = MakeCanvas(ctx, "Canvas");
  Object& object = Box(canvas, "Button", Vec2(0), Vec2(200, 100));
  engine::ui::Button& button = object.Add<engine::ui::Button>();
  int clicks = 0;
  ButtonScene() {
    button.AddListener([this] { ++clicks; });
    ctx.Frame(1 / 60.f);
  }
};

TEST(Button, ClicksOnlyWhenThePressEndsOnIt) {
  struct Case {
    const char* name;
    std::vector<Vec2> path;  // down, moves, up; canvas units
    int clicks;
  };
  // The button spans 100 units to either side of the centre and 50 up and down, so (60, 20) and
  // (-80, -30) are inside while (300, 0) and (0, 300) are not. Leaving it once cancels the press,
  // even if the finger comes back before it lifts.
  const Case cases[] = {
      {"tap", {{0, 0}, {0, 0}}, 1},
      {"wobble inside", {{0, 0}, {60, 20}, {-80, -30}}, 1},
      {"slide off", {{0, 0}, {300, 0}}, 0},
      {"slide off and back", {{0, 0}, {0, 300}, {0, 0}}, 0},
      {"begins outside", {{0, 300}, {0, 0}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonScene s;
    Touch(s.ctx, Kind::Down, Pixel(c.path.front()));
    // A path of two points has no moves: the finger goes down at the first and lifts at the last.
    for (size_t i = 1; i + 1 < c.path.size(); ++i) Touch(s.ctx, Kind::Move, Pixel(c.path[i]));
    // A touch that began on the button stays the UI's, wherever it goes.
    EXPECT_EQ(s.ctx.GetUi().IsPointerOverUi(), c.path.front() == Vec2(0));
    Touch(s.ctx, Kind::Up, Pixel(c.path.back()));
    EXPECT_EQ(s.clicks, c.clicks);
  }
}

TEST(Button, ShrinksWhileHeldAndIgnoresTapsWhenNotInteractable) {
  ButtonScene s;
  Touch(s.ctx, Kind::Down, Pixel({0, 0}));
  for (int i = 0; i < 10; ++i) s.ctx.Frame(1 / 60.f);
  EXPECT_FLOAT_EQ(s.object.LocalScale().x, s.button.pressedScale);
  Touch(s.ctx, Kind::Up, Pixel({0, 0}));
  for (int i = 0; i < 10; ++i) s.ctx.Frame(1 / 60.f);
  EXPECT_FLOAT_EQ(s.object.LocalScale().x, 1);

  // Either switch alone must block a tap. The first tap meets a disabled group around an enabled
  // button, the second a disabled button in an enabled group, so the count stays at 1 from the
  // press above.
  auto& group = s.canvas.Add<engine::ui::CanvasGroup>();
  group.interactable = false;
  Tap(s.ctx, Pixel({0, 0}));
  s.button.interactable = false;
  group.interactable = true;
  Tap(s.ctx, Pixel({0, 0}));
  EXPECT_EQ(s.clicks, 1);
  // Listeners may remove themselves while they run.
  s.button.interactable = true;
  int once = 0;
  int id = 0;
  // The lambda takes id by reference because the value is not known until AddListener returns.
  id = s.button.AddListener([&] {
    ++once;
    s.button.RemoveListener(id);
  });
  Tap(s.ctx, Pixel({0, 0}));
  Tap(s.ctx, Pixel({0, 0}));
  EXPECT_EQ(once, 1);
  // The scene's own listener must survive the other's removal and hear both taps: 1 + 2 = 3.
  EXPECT_EQ(s.clicks, 3);
}

TEST(Toggle, GroupKeepsOneOn) {
  engine::Context ctx({}, {});
  Object& canvas = MakeCanvas(ctx, "Canvas");
  auto& group = canvas.Add<engine::ui::ToggleGroup>();
  std::vector<engine::ui::Toggle*> toggles;
  std::vector<int> changes(3);
  for (int i = 0; i < 3; ++i) {
    Object& o = Box(canvas, "Tab" + std::to_string(i), Vec2(-200 + 200 * i, 0), Vec2(150));
    Object& on = o.CreateChild("On");
    auto& t = o.Add<engine::ui::Toggle>();
    t.SetGroup(&group);
    t.SetIsOn(i == 0, false);
    t.onValueChanged.Add([&changes, i](bool) { ++changes[static_cast<size_t>(i)]; });
    toggles.push_back(&t);
    ctx.Frame(1 / 60.f);
    EXPECT_EQ(on.ActiveSelf(), i == 0);
  }
  // Tab 2 sits at x = 200. Turning it on turns tab 0 off, which gives one change to each of them
  // and none to tab 1.
  Tap(ctx, Pixel({200, 0}));
  EXPECT_EQ(group.ActiveToggle(), toggles[2]);
  EXPECT_FALSE(toggles[0]->isOn);
  Tap(ctx, Pixel({200, 0}));  // the one that is on stays on
  EXPECT_TRUE(toggles[2]->isOn);
  EXPECT_EQ(changes, (std::vector<int>{1, 0, 1}));
  EXPECT_FALSE(ctx.GetWorld().FindByPath("Canvas/Tab0/On")->ActiveSelf());

  group.allowSwitchOff = true;
  Tap(ctx, Pixel({200, 0}));
  EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST(Slider, FollowsThePressAndDrag) {
  engine::Context ctx({}, {});
  Object& canvas = MakeCanvas(ctx, "Canvas");
  Object& o = Box(canvas, "Volume", Vec2(0), Vec2(400, 60));
  Object& fill = o.CreateChild("Fill");
  // Anchors at opposite corners with no extra size make the fill's width depend on its anchors
  // alone.
  Place(fill, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  auto& slider = o.Add<engine::ui::Slider>();
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  slider.fillRect = fill.Get<engine::ui::RectTransform>();
  std::vector<float> seen;
  slider.onValueChanged.Add([&](float v) { seen.push_back(v); });
  ctx.Frame(1 / 60.f);

  Touch(ctx, Kind::Down, Pixel({-100, 0}));
  Touch(ctx, Kind::Move, Pixel({100, 300}));  // off the slider, it still follows along x
  Touch(ctx, Kind::Move, Pixel({900, 0}));
  Touch(ctx, Kind::Up, Pixel({900, 0}));
  // The slider runs from -200 to 200. A press at -100 is a quarter of the way, 2.5 of 10, and
  // rounds to 3; 100 gives 7.5, which rounds to 8; 900 is held at the maximum. Lifting at the same
  // place reports nothing new.
  EXPECT_EQ(seen, (std::vector<float>{3, 8, 10}));
  slider.SetValue(5);
  ctx.Frame(1 / 60.f);
  EXPECT_FLOAT_EQ(fill.Get<engine::ui::RectTransform>()->Size().x, 200);
}

}  // namespace
