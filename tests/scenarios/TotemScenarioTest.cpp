/*
 * Checks which physics layers the totem's trigger detects, then plays its prayers through the
 * driver: one by video, one for coins, and one more offer after a relaunch. The fixture's helpers
 * each ask the running game for a fresh snapshot, so a value read before a command says nothing
 * about the state after it. The steps of the prayer test build on each other, since every coin
 * check counts from the balance read at its start.
 */
#include <cstdlib>

#include "engine/Context.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "progression/totem/TotemTrigger.h"
#include "scenarios/DriverFixture.h"
#include "shell/GameConstant.h"

namespace {

using nlohmann::json;

// The totem stands at (-22, 4) facing the camera; its trigger reaches 2.5 m.
class Totem : public DriverFixture {
 protected:
  void Launch() {
    driver = MakeDriver();
    Run(*driver, "wait 3");
  }
  json State() { return Run(*driver, "state"); }
  // Goods the player has none of may be missing from the state. The const operator[] must not be
  // given an absent key, so that case is answered with 0 first.
  int Goods(const std::string& type) {
    const json state = State();
    const json& goods = state["goods"];
    return goods.contains(type) ? goods[type].get<int>() : 0;
  }
  // The visible widget of that name, or null.
  json Widget(const std::string& name) {
    const json widgets = Run(*driver, "ui")["widgets"];
    for (const json& widget : widgets)
      if (widget["name"] == name) return widget;
    // Becomes a JSON null, which callers test with is_null() or is_object().
    return nullptr;
  }
  bool Showing(const std::string& dialog) {
    const json state = State();
    for (const json& name : state["dialogs"])
      if (name == dialog) return true;
    return false;
  }
  // An unset key counts as 0, and a number stored as text is parsed, so "5" and 5 both give 5.
  int Pref(const std::string& key) {
    const json value = Run(*driver, "pref " + key)["value"];
    return value.is_null() ? 0 : value.is_string() ? std::stoi(value.get<std::string>()) : value.get<int>();
  }
  // Does nothing unless BRISKTOR_SHOTS names a folder, so no check may depend on it.
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("BRISKTOR_SHOTS"))
      Run(*driver, "shot " + std::string(folder) + "/" + name);
  }

  std::unique_ptr<drive::Driver> driver;
};

TEST_F(Totem, OnlyTheHerosOwnBodyReachesTheTotemsTrigger) {
  Launch();
  engine::Context& context = engine::Context::Current();
  const engine::World& world = context.GetWorld();
  const int trigger = world.LayerIndex(GameConstant::Layer::PLAYER_TRIGGER);
  EXPECT_TRUE(
      context.GetPhysics().TriggerDetects(trigger, world.LayerIndex(GameConstant::Layer::ALLY_ENVIRONMENT)));
  for (const char* other : {GameConstant::Layer::ALLY_WORKER, GameConstant::Layer::ENEMY_ENVIRONMENT,
                            GameConstant::Layer::ALLY_CREATURE, "Default"})
    EXPECT_FALSE(context.GetPhysics().TriggerDetects(trigger, world.LayerIndex(other))) << other;
  // Ties the layer rules above to the totem itself, which has to be on the layer they were checked
  // for.
  EXPECT_EQ(world.FindByPath("Totem")->Layer(), trigger);
}

TEST_F(Totem, APrayerByVideoThenOneForCoinsPayTheirRewardsAndTheCountOutlivesARestart) {
  Launch();
  const int coins = Goods("Coin");
  ASSERT_LT(coins, 100) << "a new player cannot pay the first prayer";
  // 2 m from the totem at z = 4, inside its 2.5 m reach; the later z = -4 is 8 m away and outside
  // it.
  Run(*driver, "teleport -22 0 2");
  Run(*driver, "wait 0.5");
  EXPECT_TRUE(Widget("PrayByAdButton").is_object());
  EXPECT_TRUE(Widget("PrayButton").is_null());
  Shot("totem_offer.png");

  // Watched to the end, the video's prayer pays 200 coins and takes none.
  Run(*driver, "tap PrayByAdButton");
  Run(*driver, "wait 1");
  // value() throws on a null, so this also needs the button to be still listed under the video.
  EXPECT_FALSE(Widget("PrayByAdButton").value("tappable", false)) << "the video covers the board";
  Run(*driver, "wait 7");
  EXPECT_EQ(Goods("Coin"), coins + 200);
  EXPECT_EQ(Pref(TotemTrigger::Keys::PRAY_TIMES), 1);

  // Two seconds on the board offers the next prayer for its price, now payable.
  Run(*driver, "wait 2");
  const json button = Widget("PrayButton");
  ASSERT_TRUE(button.is_object());
  EXPECT_EQ(Widget("Price")["text"], "100 Pray");
  Run(*driver, "tap PrayButton");
  // The price goes before the reward arrives: starting from 0 coins, the balance runs 200 after
  // the video, 100 here and 200 once the prayer has paid.
  EXPECT_EQ(Goods("Coin"), coins + 100) << "paid at once";
  Run(*driver, "wait 0.4");
  Shot("totem_pray.png");
  Run(*driver, "wait 1.1");
  EXPECT_EQ(Goods("Coin"), coins + 200) << "the second prayer pays 100";
  EXPECT_EQ(Goods("WeaponLv1Stone"), 1);
  EXPECT_TRUE(Showing("SpecialLootInfoDialog"));
  Shot("totem_stone.png");
  // The stone turns in 3D where its icon sits, seen by the dialog's own camera.
  engine::World& world = engine::Context::Current().GetWorld();
  engine::Object* stage = world.FindByPath("SpecialLootStage(Clone)");
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->Find("Pivot/Item")->Get<engine::MeshRenderer>()->model, "goods_weapon_stone_1");
  const engine::Vec4 view = stage->Find("UICamera")->Get<engine::Camera>()->viewport;
  // Centred on the light behind it, as large as the icon: 260 units of a screen 1560 tall.
  const json light = Widget("Light")["rect"];
  // The viewport holds fractions of the screen and the widget's rect holds pixels, so the centre
  // is scaled by the 540 x 1170 screen.
  EXPECT_NEAR((view.x + view.z / 2) * 540, light[0].get<float>() + light[2].get<float>() / 2, 1.f);
  // The viewport's y runs up from the bottom and the rect's runs down from the top, hence the 1
  // minus.
  EXPECT_NEAR((1 - view.y - view.w / 2) * 1170, light[1].get<float>() + light[3].get<float>() / 2, 1.f);
  // 260 units come to 195 pixels here, about 0.36 of the width.
  EXPECT_NEAR(view.z * 540, 260 * 1170 / 1560.f, 1.f);
  EXPECT_EQ(Pref(TotemTrigger::Keys::PRAY_TIMES), 2);
  EXPECT_EQ(Pref(TotemTrigger::Keys::LAST_TIME_GET_STONE), 1);
  Run(*driver, "tap ClaimButton");
  Run(*driver, "wait 0.5");
  // Looked up again because `stage` may no longer be used once the dialog has closed.
  EXPECT_EQ(world.FindByPath("SpecialLootStage(Clone)"), nullptr) << "closing the dialog takes the item away";

  // Walking off hides the board.
  Run(*driver, "teleport -22 0 -4");
  Run(*driver, "wait 0.5");
  EXPECT_TRUE(Widget("PrayButton").is_null());
  EXPECT_TRUE(Widget("PrayByAdButton").is_null());
  Run(*driver, "kill");
  // Destroys the old driver first; assigning over it would create the new game while the old one
  // still existed.
  driver.reset();

  // The counts live on: the sixth prayer will cost 200.
  driver = MakeDriver();
  EXPECT_EQ(Pref(TotemTrigger::Keys::PRAY_TIMES), 2);
  // Five prayers done makes the next one the sixth, without playing the three between.
  Run(*driver, "pref PrayTimes 5");
  Run(*driver, "wait 3");
  // Brings the balance to exactly 150 whatever it was; the amount may be negative, as 230 coins
  // would give -80.
  Run(*driver, "give Coin " + std::to_string(150 - Goods("Coin")));
  Run(*driver, "teleport -22 0 2");
  Run(*driver, "wait 0.5");
  EXPECT_TRUE(Widget("PrayByAdButton").is_object()) << "150 coins do not pay 200";
  Run(*driver, "give Coin 50");
  // Steps off the board and back on, so that the offer is made anew with 200 coins in hand.
  Run(*driver, "teleport -22 0 -4");
  Run(*driver, "wait 0.5");
  Run(*driver, "teleport -22 0 2");
  Run(*driver, "wait 0.5");
  ASSERT_TRUE(Widget("PrayButton").is_object());
  EXPECT_EQ(Widget("Price")["text"], "200 Pray");
  EXPECT_TRUE(State()["errors"].empty()) << State()["errors"].dump();
}

}  // namespace
