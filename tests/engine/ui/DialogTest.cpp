#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dialog.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace uitest;
using engine::Vec2;

// A dialog built in code: a dim backdrop, a panel and a cross on it.
struct DialogScene {
  engine::Context ctx{{}, {}};
  Object& root = MakeCanvas(ctx, "Dialog", 100);
  Object& dim = Box(root, "Dim", Vec2(0), Vec2(720, 1560));
  Object& window = Box(root, "Window", Vec2(0), Vec2(500, 500));
  Object& cross = Box(window, "Cross", Vec2(200, 200), Vec2(80, 80));
  Object& below = Box(MakeCanvas(ctx, "Game"), "Below", Vec2(0), Vec2(720, 1560));
  engine::ui::Dialog* dialog = nullptr;
  DialogScene() {
    cross.Add<engine::ui::Button>();
    engine::World::CreationHold hold(ctx.GetWorld());
    dialog = &root.Add<engine::ui::Dialog>();
    dialog->window = &window;
    dialog->closeButtons = {cross.Get<engine::ui::Button>()};
  }
  float Alpha() const { return root.Get<engine::ui::CanvasGroup>()->alpha; }
  float Scale() const { return window.LocalScale().x; }
  // Beside the panel, on the backdrop.
  Object* Hit() { return ctx.GetUi().RaycastTopmost(Pixel({0, 600})); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) ctx.Frame(1 / 60.f);
  }
};

TEST(Dialog, StartsHiddenGrowsInOnRealTimeAndFadesOutFromItsCross) {
  DialogScene s;
  s.ctx.GetClock().SetScale(0);  // the game is paused behind it
  s.Frames(1);
  EXPECT_FALSE(s.window.ActiveSelf());
  EXPECT_EQ(s.Alpha(), 0);
  EXPECT_EQ(s.Hit(), &s.below);  // a hidden dialog lets taps through

  EXPECT_TRUE(s.dialog->Open(engine::ui::Dialog::Entrance::Scale));
  EXPECT_FALSE(s.dialog->Open(engine::ui::Dialog::Entrance::Scale));
  EXPECT_EQ(s.Scale(), 0);
  float widest = 0;
  for (int i = 0; i < 14; ++i) {
    s.Frames(1);
    widest = std::max(widest, s.Scale());
  }
  EXPECT_GT(widest, 1.02f);  // the overshoot
  EXPECT_FLOAT_EQ(s.Scale(), 1);
  EXPECT_FLOAT_EQ(s.Alpha(), 1);
  EXPECT_EQ(s.Hit(), &s.dim);

  Tap(s.ctx, s.cross.Get<engine::ui::RectTransform>()->WorldRect().Center());
  EXPECT_FALSE(s.dialog->IsOpen());
  EXPECT_EQ(s.Hit(), &s.below);  // taps pass while it fades
  EXPECT_TRUE(s.window.ActiveSelf());
  s.Frames(8);
  EXPECT_EQ(s.Alpha(), 0);
  EXPECT_FALSE(s.window.ActiveSelf());
  EXPECT_FALSE(s.dialog->Close(engine::ui::Dialog::Exit::Fade));
}

TEST(Dialog, ACloseCarriesOnFromWhereTheOpeningStood) {
  for (const auto exit : {engine::ui::Dialog::Exit::Fade, engine::ui::Dialog::Exit::Scale}) {
    DialogScene s;
    s.dialog->Open(engine::ui::Dialog::Entrance::Fade);
    EXPECT_EQ(s.Scale(), 1);
    s.Frames(4);
    const float reached = s.Alpha();
    ASSERT_GT(reached, 0.2f);
    ASSERT_LT(reached, 0.95f);
    s.dialog->Close(exit);
    s.Frames(1);
    EXPECT_LT(s.Alpha(), reached);
    EXPECT_GT(s.Alpha(), 0);
    EXPECT_EQ(s.Scale() < 1, exit == engine::ui::Dialog::Exit::Scale);
    s.Frames(10);
    EXPECT_EQ(s.Alpha(), 0);
    EXPECT_FALSE(s.window.ActiveSelf());
    // Opened again, it starts afresh, full size.
    s.dialog->Open(engine::ui::Dialog::Entrance::Fade);
    s.Frames(15);
    EXPECT_FLOAT_EQ(s.Alpha(), 1);
    EXPECT_FLOAT_EQ(s.Scale(), 1);
  }
}

TEST(Dialog, ClosingForGoodDestroysItAtTheEndOfTheFrame) {
  DialogScene s;
  s.dialog->Open(engine::ui::Dialog::Entrance::Fade);
  s.Frames(15);
  engine::Handle<Object> root(&s.root);
  // Its own cross destroys it in the middle of the click, through the real hit test.
  bool after = false;
  s.cross.Get<engine::ui::Button>()->onClick.Clear();
  s.cross.Get<engine::ui::Button>()->AddListener([&] { s.dialog->Close(engine::ui::Dialog::Exit::Destroy); });
  s.cross.Get<engine::ui::Button>()->AddListener([&] { after = s.root.IsDestroying(); });
  Tap(s.ctx, s.cross.Get<engine::ui::RectTransform>()->WorldRect().Center());
  EXPECT_TRUE(after);
  EXPECT_FALSE(root);
  EXPECT_EQ(s.Hit(), &s.below);
}

TEST(Joystick, RestsWithAHintAndFollowsTheFingerWithinItsRadius) {
  engine::Context ctx({}, {});
  Object& root = ctx.GetUi().Open("Joystick");
  auto& stick = *root.FindDescendant("Joystick")->Get<engine::ui::Joystick>();
  ctx.Frame(1 / 60.f);
  EXPECT_EQ(stick.RestPosition(), Vec2(360, 453));
  EXPECT_EQ(stick.base->anchoredPosition, Vec2(360, 453));

  // Hint: out to (100, 100) in 0.7 s, back in 0.7 s, a 1 s pause; from the first frame on,
  // while the game tells the hidden stick to stay hidden every frame.
  const auto at = [&](double seconds) {
    while (ctx.GetClock().RealTime() < seconds - 1e-6) {
      ctx.Frame(1 / 60.f);
      stick.ChangeState(false, {}, {});
    }
    return stick.KnobOffset();
  };
  const Vec2 out = at(0.7);
  EXPECT_NEAR(out.x, 100, 1);
  EXPECT_NEAR(out.y, 100, 1);
  EXPECT_NEAR(glm::length(at(1.4)), 0, 1);
  EXPECT_NEAR(glm::length(at(2.3)), 0, 1e-3f);
  EXPECT_NEAR(at(2.4 + 0.7).x, 100, 1);

  // Shown where the finger went down; the knob stops at the radius. Screen pixels are
  // 0.75 of a unit, and (0, 0) is the bottom left of both.
  stick.ChangeState(true, {150, 300}, {150 + 0.75f * 500, 300});
  ctx.Frame(1 / 60.f);
  EXPECT_TRUE(stick.Shown());
  EXPECT_NEAR(stick.base->anchoredPosition.x, 200, 1e-3f);
  EXPECT_NEAR(stick.base->anchoredPosition.y, 400, 1e-3f);
  EXPECT_NEAR(stick.KnobOffset().x, 168, 1e-3f);
  EXPECT_NEAR(stick.Value().x, 1, 1e-5f);
  stick.ChangeState(true, {150, 300}, {150, 300 + 0.75f * 84});
  EXPECT_NEAR(stick.Value().y, 0.5f, 1e-5f);
  EXPECT_FALSE(ctx.GetUi().IsPointerOverUi());  // the stick itself takes no hits

  stick.ChangeState(false, {}, {});
  ctx.Frame(1 / 60.f);
  EXPECT_EQ(stick.base->anchoredPosition, Vec2(360, 453));
  EXPECT_EQ(stick.Value(), Vec2(0));
}

}  // namespace
