#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dialog.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace uitest;
using engine::Vec2;

TEST(Dialog, SettingsOpensOnRealTimeAndClosesFromItsButtons) {
  engine::Context ctx({}, {});
  ctx.GetClock().SetScale(0);  // the game is paused behind it
  Object* parent = &ctx.GetWorld().Create("Dialogs");
  Object& dialog = ctx.GetUi().Open("SettingsDialog", parent);
  Object& window = *dialog.Find("Window");
  auto& group = *dialog.Get<engine::ui::CanvasGroup>();
  EXPECT_FLOAT_EQ(window.LocalScale().x, 0.8f);
  EXPECT_FLOAT_EQ(group.alpha, 0);
  for (int i = 0; i < 6; ++i) ctx.Frame(1 / 60.f);
  EXPECT_GT(window.LocalScale().x, 0.8f);
  EXPECT_LT(window.LocalScale().x, 1);
  for (int i = 0; i < 6; ++i) ctx.Frame(1 / 60.f);
  EXPECT_FLOAT_EQ(window.LocalScale().x, 1);
  EXPECT_FLOAT_EQ(group.alpha, 1);

  EXPECT_EQ(dialog.Find("Window/TitleBar/Title")->Get<engine::ui::Text>()->text, "Settings");
  EXPECT_EQ(dialog.Find("Window/Rows/SoundRow/Label")->Get<engine::ui::Text>()->text, "Sound");
  EXPECT_EQ(dialog.Find("Window/Rows/MusicRow/Label")->Get<engine::ui::Text>()->text, "Music");
  auto* sound = dialog.Find("Window/Rows/SoundRow/Toggle")->Get<engine::ui::Toggle>();
  EXPECT_TRUE(sound->isOn);

  // Tap through the real hit test, at the widgets' centres on screen.
  const auto centre = [&](const char* path) {
    return dialog.Find(path)->Get<engine::ui::RectTransform>()->WorldRect().Center();
  };
  Tap(ctx, centre("Window/Rows/SoundRow/Toggle"));
  EXPECT_FALSE(sound->isOn);
  EXPECT_FALSE(dialog.Find("Window/Rows/SoundRow/Toggle/On")->ActiveSelf());
  Tap(ctx, centre("Window/Rows/SoundRow/Label"));  // the row itself does nothing
  EXPECT_FALSE(sound->isOn);

  bool closed = false;
  dialog.Get<engine::ui::Dialog>()->onClosed.Add([&] { closed = true; });
  Tap(ctx, centre("Window/CloseButton"));
  EXPECT_TRUE(dialog.Get<engine::ui::Dialog>()->Closing());
  for (int i = 0; i < 12; ++i) ctx.Frame(1 / 60.f);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(parent->Children().empty());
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
