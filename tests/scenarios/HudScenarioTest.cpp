/*
 * Plays the game through the driver and checks the HUD from its JSON answers. Each test makes its
 * own driver and lets two seconds pass before its first check or touch. It then sends commands and
 * finds widgets by name in the "ui" answer, or reads the ride and the open dialogs from "state".
 * The stick test also puts raw pointer events into the engine's input queue and runs frames after
 * each one before it looks at the screen again.
 */
#include "app/Game.h"
#include "engine/Context.h"
#include "engine/input/Input.h"
#include "scenarios/DriverFixture.h"

namespace {

using nlohmann::json;

class Hud : public DriverFixture {};

// The first widget of that name wins. A missing one gives a text that no counter shows, so a
// failed comparison says why.
std::string WidgetText(const json& ui, const std::string& name) {
  for (const json& widget : ui["widgets"])
    if (widget["name"] == name) return widget["text"];
  return "<not shown>";
}

json Widget(const json& ui, const std::string& name) {
  for (const json& widget : ui["widgets"])
    if (widget["name"] == name) return widget;
  // Null lets a test ask whether a widget shows at all; Centre needs a widget that does.
  return nullptr;
}

// Centre of a widget's rectangle, in shot pixels.
std::pair<double, double> Centre(const json& widget) {
  // The rectangle is left, top, width, height: {100, 40, 60, 20} has its centre at (130, 50).
  return {widget["rect"][0].get<double>() + widget["rect"][2].get<double>() / 2,
          widget["rect"][1].get<double>() + widget["rect"][3].get<double>() / 2};
}

TEST_F(Hud, TheStickShowsOnlyUnderTheFingerWithItsKnobCentredWhereTheFingerWentDown) {
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  engine::Input& input = driver->GetGame().Ctx().GetInput();
  // A touch after a teleport, as after a portal: screen pixels with the origin at the bottom.
  Run(*driver, "stick 1 0 0.5");
  Run(*driver, "teleport 4 0 -8");
  json ui = Run(*driver, "ui");
  EXPECT_TRUE(Widget(ui, "Base").is_null()) << "a lifted finger leaves no stick behind";
  EXPECT_TRUE(Widget(ui, "Knob").is_null());
  const engine::Vec2 down(200, 500);
  input.Queue({engine::PointerEvent::Kind::Down, 0, down});
  driver->RunFrames(1);
  ui = Run(*driver, "ui");
  ASSERT_FALSE(Widget(ui, "Knob").is_null());
  const auto [baseX, baseY] = Centre(Widget(ui, "Base"));
  const auto [knobX, knobY] = Centre(Widget(ui, "Knob"));
  EXPECT_NEAR(baseX, 200, 2);
  // The touch counts y from the bottom, the rectangles from the top, so 500 up becomes 670 down.
  EXPECT_NEAR(baseY, 1170 - 500, 2);
  EXPECT_NEAR(knobX, baseX, 1) << "the first frame of a touch";
  EXPECT_NEAR(knobY, baseY, 1);
  input.Queue({engine::PointerEvent::Kind::Move, 0, down + engine::Vec2(30, 0)});
  driver->RunFrames(30);
  ui = Run(*driver, "ui");
  // baseX dates from the first frame of the touch, so the knob must now stand near 230.
  EXPECT_NEAR(Centre(Widget(ui, "Knob")).first, baseX + 30, 2) << "the knob follows the finger";
  EXPECT_NEAR(Centre(Widget(ui, "Knob")).second, baseY, 1) << "and no hint moves it";
  input.Queue({engine::PointerEvent::Kind::Up, 0, down + engine::Vec2(30, 0)});
  driver->RunFrames(1);
  EXPECT_TRUE(Widget(Run(*driver, "ui"), "Knob").is_null());
}

TEST_F(Hud, TheRideButtonMountsTheLatestMountAndDismounts) {
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  Run(*driver, "tap RidingButton");
  Run(*driver, "wait 0.3");
  EXPECT_EQ(Run(*driver, "state")["player"]["riding"], "Pony");
  Run(*driver, "tap RidingButton");
  Run(*driver, "wait 0.3");
  EXPECT_TRUE(Run(*driver, "state")["player"]["riding"].is_null());
}

TEST_F(Hud, TheCountersFollowTheInventoryAndShortenLargeCounts) {
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  json ui = Run(*driver, "ui");
  for (const char* counter : {"CoinCount", "WoodCount", "StoneCount"})
    EXPECT_EQ(WidgetText(ui, counter), "0");

  Run(*driver, "give Wood 35");
  Run(*driver, "give GoldWood 2");
  Run(*driver, "give Coin 12345");
  Run(*driver, "give Plank 3");
  Run(*driver, "wait 0.1");
  ui = Run(*driver, "ui");
  // Plain and gold wood share one counter: 35 + 2 = 37.
  EXPECT_EQ(WidgetText(ui, "WoodCount"), "37");
  // 12345 is 12.345 thousand, shown to one decimal.
  EXPECT_EQ(WidgetText(ui, "CoinCount"), "12.3K");
  EXPECT_EQ(WidgetText(ui, "StoneCount"), "0");
}

TEST_F(Hud, TheSettingsButtonOpensTheSettingsAndThePlayerInfoShowsTheLevel) {
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  EXPECT_EQ(WidgetText(Run(*driver, "ui"), "Level"), "1");
  Run(*driver, "tap SettingButton");
  Run(*driver, "wait 0.5");
  EXPECT_EQ(Run(*driver, "state")["dialogs"], json::array({"SettingDialog"}));
}

}  // namespace
