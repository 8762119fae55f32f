#include "scenarios/DriverFixture.h"

namespace {

using nlohmann::json;

class Hud : public DriverFixture {};

std::string WidgetText(const json& ui, const std::string& name) {
  for (const json& widget : ui["widgets"])
    if (widget["name"] == name) return widget["text"];
  return "<not shown>";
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
  EXPECT_EQ(WidgetText(ui, "WoodCount"), "37");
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
