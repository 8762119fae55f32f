#include <cstdlib>

#include <fmt/format.h>

#include "combat/hat/Hat.h"
#include "economy/career/CareerHomePresenter.h"
#include "economy/career/CareerHouseInfoDialog.h"
#include "economy/factory/FactoryBillboardPresenter.h"
#include "economy/factory/FactoryPresenter.h"
#include "economy/goods/GetResourcePresenter.h"
#include "economy/shop/ShopPresenter.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "scenarios/DriverFixture.h"
#include "shell/GameCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/guidance/FingerPresenter.h"
#include "shell/hud/UIManager.h"
#include "world/construction/ConstructionManager.h"

namespace {

using nlohmann::json;

// Built economy buildings, prepared in the save as a player past them would have it; the player
// walks and taps.
class Economy : public DriverFixture {
 protected:
  void Launch(const std::string& records) {
    driver = MakeDriver();
    Run(*driver, "pref QK.VW.CBS.RMK " + records);
  }
  json State() { return Run(*driver, "state"); }
  int Goods(const std::string& type) {
    const json state = State();
    const json& goods = state["goods"];
    return goods.contains(type) ? goods[type].get<int>() : 0;
  }
  bool Showing(const std::string& dialog) {
    const json state = State();
    for (const json& name : state["dialogs"])
      if (name == dialog) return true;
    return false;
  }
  template <class T>
  T& Presenter(const char* id) {
    return *dynamic_cast<T*>(GameCenter::Instance()->GetConstructionManager().GetConstructionPresenter(id));
  }
  // Walks from (x, z) into the put area west of it and out again once the pack is empty.
  void Feed(float x, float z) {
    Run(*driver, fmt::format("teleport {} 0 {}", x, z));
    Run(*driver, "stick -1 0 0.6");
    Run(*driver, "wait 3");
    Run(*driver, "stick 1 0 0.6");
  }
  void Relaunch() {
    Run(*driver, "kill");
    driver.reset();
    driver = MakeDriver();
    Run(*driver, "wait 2");
  }
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("BRISKTOR_SHOTS"))
      Run(*driver, "shot " + std::string(folder) + "/" + name);
  }

  std::unique_ptr<drive::Driver> driver;
};

// The sawmill faces +x at (-26, 20): its put area lies at (-21.4, 17), its collect area at (-21.4, 23).
TEST_F(Economy, TheSawmillIsBuiltTakesWoodMakesPlanksAlsoInTheBackgroundAndHandsThemOut) {
  // Revealed, waiting to be paid: its build spot lies at (-22, 20).
  Launch(R"({"WoodFactory": {"u_l": 0, "i_t_e": false, "c_g_t_d": null}})");
  Run(*driver, "wait 2");
  Run(*driver, "give Wood 47");
  Run(*driver, "teleport -19 0 20");
  Run(*driver, "stick -1 0 0.55");
  Run(*driver, "wait 4");
  ASSERT_EQ(GameCenter::Instance()->GetConstructionManager().ConsLevel("WoodFactory"), 1);
  EXPECT_EQ(Goods("Wood"), 7);
  Run(*driver, "teleport -18 0 17");
  Run(*driver, "stick -1 0 0.6");
  Run(*driver, "wait 1.5");
  auto& factory = Presenter<FactoryPresenter>("WoodFactory");
  EXPECT_EQ(Goods("Wood"), 0);
  EXPECT_EQ(factory.Model()->resourceCount, 7);
  EXPECT_TRUE(factory.IsWorking());
  auto* saw = factory.CurConstructionObj()->Get<engine::Animator>();
  ASSERT_NE(saw, nullptr);
  EXPECT_TRUE(saw->Enabled() && saw->GetCurrentState().IsName("Work"));
  Shot("factory-putting.png");

  // Two raw goods a plank every 5 s: three planks, one log left over, and then the saw stops.
  Run(*driver, "wait 15");
  EXPECT_EQ(factory.Model()->productCount, 3);
  EXPECT_EQ(factory.Model()->resourceCount, 1);
  EXPECT_EQ(factory.ProductPileCount(), 3u);
  EXPECT_EQ(factory.ResourcePileCount(), 1u);
  EXPECT_FALSE(factory.IsWorking());
  EXPECT_TRUE(saw->GetCurrentState().IsName("Idle"));
  EXPECT_FALSE(saw->Enabled()) << "a still building keeps its own pose";

  Run(*driver, "stick 0 1 1.2");
  Run(*driver, "wait 1");
  EXPECT_EQ(Goods("Plank"), 3);
  EXPECT_EQ(factory.Model()->productCount, 0);
  EXPECT_EQ(factory.ProductPileCount(), 0u);

  // Twenty more logs, then ten minutes away: two periods make two planks, and the piles show it.
  Run(*driver, "give Wood 20");
  Run(*driver, "teleport -18 0 17");
  Run(*driver, "stick -1 0 0.6");
  Run(*driver, "wait 2.5");
  Run(*driver, "stick 1 0 0.6");
  const int before = factory.Model()->resourceCount;
  const int made = factory.Model()->productCount;
  Run(*driver, "background 600");
  Run(*driver, "wait 0.1");
  EXPECT_EQ(factory.Model()->resourceCount, before - 4);
  EXPECT_EQ(factory.Model()->productCount, made + 2);
  EXPECT_EQ(factory.ResourcePileCount(), static_cast<size_t>(before - 4));
  EXPECT_EQ(factory.ProductPileCount(), static_cast<size_t>(made + 2));
  EXPECT_TRUE(State()["errors"].empty());
}

// Logs put into the sawmill count for the quests that ask for them only as far as a save keeps
// the logs in it: a kill brings back the last save whole, logs in hand and the count as it was.
TEST_F(Economy, AKillWhileLogsGoIntoTheSawmillTakesTheirCountBackWithThem) {
  Launch(R"({"WoodFactory": {"u_l": 1, "i_t_e": true, "c_g_t_d": null}})");
  const auto putIn = [this] {
    const json stored = Run(*driver, "pref QK.VW.CONSM.WFTPGC")["value"];
    return stored.is_string() ? std::stoi(stored.get<std::string>()) : 0;
  };
  Run(*driver, "wait 2");
  Run(*driver, "give Wood 20");
  Run(*driver, "background 0");
  Feed(-18, 17);
  ASSERT_EQ(Goods("Wood"), 0);
  Relaunch();
  EXPECT_EQ(Goods("Wood"), 20);
  EXPECT_EQ(Presenter<FactoryPresenter>("WoodFactory").Model()->resourceCount, 0);
  EXPECT_EQ(putIn(), 0);

  // Put in again and saved: the logs and their count stay together.
  Feed(-18, 17);
  Run(*driver, "background 0");
  Relaunch();
  const FactoryModel& sawmill = *Presenter<FactoryPresenter>("WoodFactory").Model();
  EXPECT_EQ(Goods("Wood"), 0);
  EXPECT_EQ(sawmill.resourceCount + 2 * (sawmill.productCount), 20);
  EXPECT_EQ(putIn(), 20);
  EXPECT_TRUE(State()["errors"].empty());
}

// The last put quest, stones into the mason's yard, stops the factories' counts when it is done;
// a kill before the next save brings the quest back with its count running again.
TEST_F(Economy, AKillAfterTheLastPutQuestLeavesItsCountRunning) {
  driver = MakeDriver(1, 0);
  // The table's first 64 rows, up to quest "71".
  const std::string done =
      R"(["1","2","3","4","5","6","7","8","9","10","11","12","13","17","23","24","25","26","27","28","29","30","31","33","34","32","35","36","37","38","39","40","41","42","43","44","45","46","47","48","49","50","51","52","53","54","55","56","130","57","58","59","60","61","62","63","64","65","66","67","68","131","69","70"])";
  for (const char* key : {"QK.VW.QM.SFQI", "QK.VW.QM.SRFQI"})
    Run(*driver, fmt::format("pref {} {}", key, done));
  Run(*driver, "pref QK.VW.QM.SFQIN 64");
  Run(*driver, "pref QK.VW.QM.SQV 4");
  Run(*driver, R"(pref QK.VW.CBS.RMK {"StoneFactory": {"u_l": 1, "i_t_e": true, "c_g_t_d": null}})");
  Run(*driver, "wait 2");
  ASSERT_EQ(State()["quest"]["index"], 64);
  Run(*driver, "give Stone 20");
  Run(*driver, "background 0");
  Feed(-22, -29);
  Run(*driver, "tap ClaimButton");
  Run(*driver, "wait 1");
  ASSERT_EQ(State()["quest"]["index"], 65);
  Relaunch();
  ASSERT_EQ(State()["quest"]["index"], 64);
  Feed(-22, -29);
  EXPECT_EQ(State()["quest"]["progress"], 20);
}

TEST_F(Economy, TheFactoryBoardOpensTheUpgradeDialogAndAFullPriceUpgradesTheSawmill) {
  Launch(R"({"WoodFactory": {"u_l": 1, "i_t_e": true, "c_g_t_d": null}})");
  Run(*driver, "wait 2");
  Run(*driver, "teleport -20 0 20");
  Run(*driver, "stick -1 0 0.6");
  Run(*driver, "wait 0.5");
  Shot("factory-board.png");
  Run(*driver, "tap BoardUpgradeButton");
  Run(*driver, "wait 1");
  EXPECT_TRUE(Showing("FactoryUpgradeDialog"));
  Shot("factory-upgrade.png");
  // Short of wood: the shortage button offers a batch of it.
  GetResourcePresenter* offer = GameCenter::Instance()->GetUIManager().GetGetResourcePresenter();
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(offer->IsShowing());
  EXPECT_EQ(offer->OfferedGoods(), GoodsType::Wood);
  Run(*driver, "tap CloseButton");
  Run(*driver, "wait 0.2");
  EXPECT_FALSE(offer->IsShowing());

  Run(*driver, "give Wood 150");
  Run(*driver, "give Stone 80");
  Run(*driver, "give BluePrintWoodFactory 1");
  Run(*driver, "tap BoardUpgradeButton");
  Run(*driver, "wait 1");
  Run(*driver, "tap UpgradeButton");
  Run(*driver, "wait 0.5");
  EXPECT_EQ(GameCenter::Instance()->GetConstructionManager().ConsLevel("WoodFactory"), 2);
  EXPECT_EQ(Goods("Wood"), 0);
  EXPECT_EQ(Presenter<FactoryPresenter>("WoodFactory").Model()->MaxResourceReserves(), 50);
  EXPECT_TRUE(State()["errors"].empty());
}

// The trading post faces -x at (13, 12); its info area lies at (11, 12).
TEST_F(Economy, TheTradingPostSellsARowAndThenEverythingByTouch) {
  Launch(R"({"Shop": {"u_l": 1, "i_t_e": true, "c_g_t_d": null}})");
  Run(*driver, "wait 2");
  Run(*driver, "give Wood 7");
  Run(*driver, "give Stone 3");
  Run(*driver, "give Plank 2");
  Run(*driver, "teleport 8 0 12");
  Run(*driver, "stick 1 0 0.55");
  Run(*driver, "wait 0.5");
  ASSERT_TRUE(Showing("ShopInfoDialog"));
  Shot("shop-dialog.png");
  Run(*driver, "tap SellWood");
  // The building turns the wood over by its own state and holds its pose only while it does.
  engine::Object* building = Presenter<ShopPresenter>("Shop").CurConstructionObj();
  ASSERT_NE(building, nullptr);
  auto* animator = building->Get<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  Run(*driver, "wait 0.2");
  EXPECT_TRUE(animator->Enabled());
  EXPECT_TRUE(animator->GetCurrentState().IsName("WoodToCoin"));
  Run(*driver, "wait 0.5");
  EXPECT_FALSE(animator->Enabled());
  EXPECT_EQ(building->LocalScale(), engine::Vec3(1));
  EXPECT_EQ(Goods("Wood"), 1);
  EXPECT_EQ(Goods("Coin"), 3);
  EXPECT_FALSE(Showing("ShopInfoDialog"));

  // Out of the area and back: the dialog opens anew; selling everything leaves the odd stone.
  Run(*driver, "stick -1 0 0.4");
  Run(*driver, "stick 1 0 0.4");
  Run(*driver, "wait 0.3");
  ASSERT_TRUE(Showing("ShopInfoDialog"));
  Run(*driver, "tap SellAllButton");
  Run(*driver, "wait 0.3");
  EXPECT_EQ(Goods("Wood"), 1);
  EXPECT_EQ(Goods("Stone"), 1);
  EXPECT_EQ(Goods("Plank"), 0);
  EXPECT_EQ(Goods("Coin"), 3 + 1 + 2);
  EXPECT_TRUE(State()["errors"].empty());
}

// A row's slider picks the share to sell by a finger dragged along it: a quarter of 40 wood is 10,
// for 5 coins; a press at the middle of the plank slider sells 12 of 25 (12.5 truncated).
TEST_F(Economy, TheTradingPostsSliderSellsTheShareAFingerDragsItTo) {
  Launch(R"({"Shop": {"u_l": 1, "i_t_e": true, "c_g_t_d": null}})");
  Run(*driver, "wait 2");
  Run(*driver, "give Wood 40");
  Run(*driver, "give Plank 25");
  Run(*driver, "teleport 8 0 12");
  Run(*driver, "stick 1 0 0.55");
  Run(*driver, "wait 0.5");
  ASSERT_TRUE(Showing("ShopInfoDialog"));
  // The wood row's slider is the topmost; its handle starts at the right end.
  json wood;
  const json ui = Run(*driver, "ui");
  for (const json& widget : ui["widgets"])
    if (widget["name"] == "Slider" && (wood.is_null() || widget["rect"][1] < wood["rect"][1])) wood = widget;
  ASSERT_FALSE(wood.is_null());
  const float x = wood["rect"][0], y = wood["rect"][1], width = wood["rect"][2], height = wood["rect"][3];
  Run(*driver,
      fmt::format("drag {} {} {} {} 0.4", x + width - 1, y + height / 2, x + width / 4, y + height / 2));
  Shot("shop-slider.png");
  Run(*driver, "tap SellWood");
  Run(*driver, "wait 0.5");
  EXPECT_EQ(Goods("Wood"), 30);
  EXPECT_EQ(Goods("Coin"), 5);
  EXPECT_FALSE(Showing("ShopInfoDialog"));

  Run(*driver, "stick -1 0 0.4");
  Run(*driver, "stick 1 0 0.4");
  Run(*driver, "wait 0.3");
  ASSERT_TRUE(Showing("ShopInfoDialog"));
  Run(*driver, "drag PlankRow/Slider 0 0 0.1");
  Run(*driver, "tap SellPlank");
  Run(*driver, "wait 0.5");
  EXPECT_EQ(Goods("Plank"), 13);
  EXPECT_EQ(Goods("Coin"), 5 + 12);
  EXPECT_TRUE(State()["errors"].empty());
}

// At the tutorial's first sword upgrade (quest "27", the table's position 18) the warrior house's
// dialog, once open, points a finger at the first weapon's upgrade button; the finger goes when the
// dialog closes, and for good once the sword is upgraded.
TEST_F(Economy, TheWarriorHousePointsAtTheSwordUpgradeWhileTheTutorialAsksForIt) {
  driver = MakeDriver(1, 0);
  const std::string done =
      R"(["1","2","3","4","5","6","7","8","9","10","11","12","13","17","23","24","25","26"])";
  for (const char* key : {"QK.VW.QM.SFQI", "QK.VW.QM.SRFQI"})
    Run(*driver, fmt::format("pref {} {}", key, done));
  Run(*driver, "pref QK.VW.QM.SFQIN 18");
  Run(*driver, "pref QK.VW.QM.SQV 4");
  Run(*driver, R"(pref QK.VW.CBS.RMK {"WarriorHouse": {"u_l": 1, "i_t_e": true, "c_g_t_d": null}})");
  Run(*driver, R"(pref QK.VW.CBS.UWDK {"Sword": 0})");
  Run(*driver, "wait 3");
  ASSERT_EQ(State()["quest"]["index"], 18);
  FingerPresenter& fingers = *GameCenter::Instance()->GetUIManager().GetFingerPresenter();
  const auto open = [&] {
    Run(*driver, "teleport -8 0 -2");
    Run(*driver, "stick -1 0 0.45");
    Run(*driver, "wait 1.5");
    ASSERT_TRUE(Showing("CareerHouseInfoDialog"));
  };
  open();
  ASSERT_TRUE(fingers.IsExitFinger(FingerPresenter::GuideType::WeaponUpgrade));
  const auto* dialog = DialogManager::GetDialog<CareerHouseInfoDialog>();
  ASSERT_NE(dialog->WeaponOneUpgradeButton(), nullptr);
  const auto* button = dialog->WeaponOneUpgradeButton()->Get<engine::ui::RectTransform>();
  const engine::Vec3 at = fingers.FingerOf(FingerPresenter::GuideType::WeaponUpgrade)->Position();
  EXPECT_LT(glm::distance(engine::Vec2(at), button->WorldRect().Center()), 1.f);
  Shot("warrior-house-finger.png");
  Run(*driver, "tap CloseButton");
  Run(*driver, "wait 0.5");
  EXPECT_FALSE(fingers.IsExitFinger(FingerPresenter::GuideType::WeaponUpgrade));

  Run(*driver, "give Wood 60");
  Run(*driver, "give Stone 40");
  Run(*driver, "give WeaponLv1Stone 1");
  Run(*driver, "stick 1 0 0.6");
  open();
  Run(*driver, "tap WeaponUpgradeButton");
  Run(*driver, "wait 0.5");
  EXPECT_EQ(State()["quest"]["status"], "FinishedAndNeedObtainReward");
  EXPECT_FALSE(fingers.IsExitFinger(FingerPresenter::GuideType::WeaponUpgrade));
  EXPECT_TRUE(State()["errors"].empty());
}

// The warrior house faces +x at (-13, -2): its info area lies at (-10.6, -2), its hat lands at
// (-13, -6.3).
TEST_F(Economy, TheWarriorHouseOffersItsHatAndItsDialogUpgradesTheHouse) {
  Launch(R"({"WarriorHouse": {"u_l": 1, "i_t_e": true, "c_g_t_d": null}})");
  Run(*driver, R"(pref QK.VW.CBS.UWDK {"Sword": 0})");
  Run(*driver, "wait 3");
  auto& house = Presenter<CareerHomePresenter>("WarriorHouse");
  ASSERT_NE(house.CurHat(), nullptr);
  EXPECT_LT(glm::distance(house.CurHat()->GetObject().Position(), house.HatPos()), 0.05f);
  Run(*driver, "teleport -13 0 -9");
  Run(*driver, "wait 2");
  Shot("warrior-house.png");
  Run(*driver, "stick 0 1 0.6");
  Run(*driver, "wait 2");
  EXPECT_EQ(State()["player"]["career"], "Warrior");
  // The career change makes the house a fresh hat.
  Run(*driver, "wait 2");
  EXPECT_NE(house.CurHat(), nullptr);

  Run(*driver, "teleport -8 0 -2");
  Run(*driver, "stick -1 0 0.45");
  Run(*driver, "wait 1");
  ASSERT_TRUE(Showing("CareerHouseInfoDialog"));
  Shot("career-dialog.png");
  Run(*driver, "give Wood 120");
  Run(*driver, "give Stone 80");
  Run(*driver, "give BluePrintWarriorCons 1");
  Run(*driver, "tap CloseButton");
  Run(*driver, "stick 1 0 0.3");
  Run(*driver, "stick -1 0 0.35");
  Run(*driver, "wait 1");
  ASSERT_TRUE(Showing("CareerHouseInfoDialog"));
  Run(*driver, "tap HouseUpgradeButton");
  Run(*driver, "wait 0.5");
  EXPECT_EQ(GameCenter::Instance()->GetConstructionManager().ConsLevel("WarriorHouse"), 2);
  EXPECT_FALSE(Showing("CareerHouseInfoDialog"));
  Run(*driver, "wait 2.5");
  EXPECT_TRUE(Showing("CareerHouseInfoDialog"));
  Shot("career-dialog-level2.png");
  EXPECT_TRUE(State()["errors"].empty());
}

}  // namespace
