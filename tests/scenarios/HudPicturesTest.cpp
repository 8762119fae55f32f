#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "DriverFixture.h"
#include "ScreenPictures.h"
#include "app/Game.h"
#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "combat/weapon/WeaponBagPresenter.h"
#include "economy/camp/CampManager.h"
#include "economy/camp/CampPresenter.h"
#include "engine/Context.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "foundation/localization/I18N.h"
#include "progression/tower/CountDownUIPresenter.h"
#include "shell/GameCenter.h"
#include "shell/data/Containers.h"
#include "shell/data/SOCenter.h"
#include "shell/effects/ParticleContainer.h"
#include "shell/hud/MainUIPresenter.h"
#include "shell/hud/UIManager.h"
#include "shell/tips/TipContainer.h"
#include "support/LateVillage.h"
#include "support/UiFit.h"
#include "world/construction/Construction.h"
#include "world/construction/ConstructionManager.h"
#include "world/island/IslandData.h"

// The play screen in each language on three phone and tablet shapes, with every HUD button and
// slot shown, a few floating tips and a hit: no widget cut by the screen's edge, none over
// another, none over the hero, every label whole and clear of the others. With
// BRISKTOR_SHOT_DIR set, each is kept there as hud_<language>_<width>x<height>.png.
namespace {

using nlohmann::json;

struct Box {
  float x, y, w, h;
  bool Overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

std::map<std::string, Box> Widgets(const json& ui) {
  std::map<std::string, Box> found;
  for (const json& widget : ui["widgets"]) {
    const auto r = widget["rect"].get<std::vector<float>>();
    found.emplace(widget["name"].get<std::string>(), Box{r[0], r[1], r[2], r[3]});
  }
  return found;
}

class HudPictures : public ScreenPictures {
 protected:
  // With BRISKTOR_SHOT_DIR set, keeps the picture there as <what>_<language>_<width>x<height>.png.
  void Keep(drive::Driver& driver, const std::string& what) const {
    const char* shots = std::getenv("BRISKTOR_SHOT_DIR");
    if (!shots) return;
    const auto [language, screen] = GetParam();
    Run(driver, "shot " + (std::filesystem::path(shots) /
                           (what + "_" + language + "_" + std::to_string(screen.first) + "x" +
                            std::to_string(screen.second) + ".png"))
                              .string());
  }
};

TEST_P(HudPictures, TheHudFitsEveryScreenAndKeepsClearOfTheHero) {
  const auto [width, height] = std::get<1>(GetParam());
  drive::Driver driver(Options());
  Run(driver, R"(pref QK.VW.CBS.UWDK {"Sword": 1, "Spear": 1, "Hammer": 1})");
  PrepareQuestProgress(driver);
  Run(driver, "wait 2.5");
  // The weapon bag shows with a weapon in hand: walk into the warrior's hat at (-5.8, 0, -3).
  Run(driver, "teleport -5.8 0 -5");
  Run(driver, "stick 0 1 0.5");
  Run(driver, "wait 1.5");
  for (const char* give : {"give Coin 12345", "give Wood 999", "give Stone 88888"}) Run(driver, give);
  // More kept goods than the bag's list shows at once.
  for (const char* give :
       {"give Plank 12", "give Rock 7", "give BluePrintWorkerCons 1", "give WeaponLv1Stone 3",
        "give WeaponLv2Stone 2", "give AttackSculptureDebris 4", "give TreeSculptureDebris 5"})
    Run(driver, give);

  MainUIPresenter& hud = *GameCenter::Instance()->GetUIManager().GetMainUIPresenter();
  hud.ChangeRidingBtnState(true);
  hud.SetChallengeProgressVisible(true);
  hud.RefreshArenaProgress("12/30");
  const engine::Vec3 hero = CurrentPlayer()->GetObject().Position();
  TipContainer& tips = *Containers::Instance()->GetTipContainer();
  tips.ShowNumberTipWithIcon(GoodsType::Wood, hero + engine::Vec3(0, 2.5f, 0), 12, true);
  tips.ShowNumberTip(hero + engine::Vec3(1.5f, 2, 0), 25, false);
  Containers::Instance()->GetParticleContainer()->PlayOneShotEffect(
      ParticleContainer::OneShotParticleType::BeHit, hero + engine::Vec3(1.5f, 1, 0), 1);
  Run(driver, "wait 0.2");

  Keep(driver, "hud");

  const std::map<std::string, Box> shown = Widgets(Run(driver, "ui"));
  const std::vector<std::string> blocks = {"PlayerInfo",      "CoinPill",      "WoodPill",
                                           "StonePill",       "SettingButton", "ArenaProgress",
                                           "WeaponBagButton", "RidingButton"};
  // The hero stands in the middle of the view.
  const Box heroArea{width * 0.35f, height * 0.35f, width * 0.3f, height * 0.3f};
  for (size_t i = 0; i < blocks.size(); ++i) {
    SCOPED_TRACE(blocks[i]);
    ASSERT_TRUE(shown.count(blocks[i]));
    const Box& box = shown.at(blocks[i]);
    EXPECT_GE(box.x, 0);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.x + box.w, width);
    EXPECT_LE(box.y + box.h, height);
    EXPECT_FALSE(box.Overlaps(heroArea));
    for (size_t j = i + 1; j < blocks.size(); ++j)
      EXPECT_FALSE(box.Overlaps(shown.at(blocks[j]))) << blocks[j];
  }

  engine::Object& root = *driver.GetGame().Ctx().GetWorld().FindByPath("HUD");
  uifit::ExpectLabelsWhole(root);
  uifit::ExpectLabelsApart(root);
  uifit::ExpectOnScreen(root, engine::Vec2(width, height));
  uifit::ExpectNothingCutByMasks(root);
  // The quest panel waits behind the challenge's progress line, and so does its finger.
  EXPECT_EQ(uifit::FingersShown(root), 0);

  // Every quest of the chain, and the errands that send the hero for goods, reads whole in the
  // quest panel.
  engine::Object& description = *root.Find("Top/TipIsland/TaskBg/TaskView/Detail/Description");
  std::vector<std::string> keys = {"collect_wood_key", "collect_stone_key", "put_on_worker_hat_key"};
  for (const auto& [id, row] : SOCenter::Instance().QuestSoCenter().QuestMetaModels)
    keys.push_back(row.DescKey);
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    description.Get<engine::ui::Text>()->SetText(I18N::Text(key));
    uifit::ExpectLabelsWhole(description);
  }

  // At the top of their bounce the counters keep their figures in sight and on the screen.
  for (const char* give : {"give Coin 1", "give Wood 1", "give Stone 1"}) Run(driver, give);
  driver.RunFrames(6);
  engine::Object& counters = *root.Find("Top/Goods");
  uifit::ExpectLabelsUncovered(counters);
  uifit::ExpectOnScreen(counters, engine::Vec2(width, height));

  // The opened weapon bag, and the countdown of a fight with its give-up hint.
  Run(driver, "tap WeaponBagButton");
  Run(driver, "wait 0.6");
  ASSERT_TRUE(GameCenter::Instance()->GetUIManager().GetMainUIPresenter()->WeaponBag()->OpenState());
  CountDownUIPresenter& countDown = *GameCenter::Instance()->GetUIManager().GetCountDownUIPresenter();
  countDown.Show(CountDownUIPresenter::CountDownType::GiveUp, 3);
  Run(driver, "wait 0.5");
  Keep(driver, "hud_bag");
  uifit::ExpectLabelsWhole(root);
  uifit::ExpectLabelsApart(root);
  uifit::ExpectOnScreen(root, engine::Vec2(width, height));
  // The bag's arrow stands clear of the slots and their stars.
  uifit::ExpectApart(*root.Find("WeaponBag/Arrow"), *root.Find("WeaponBag/Bg"));
  // The countdown and its hint stand between the kept goods and the opened bag.
  engine::Object& countDownPanel = *root.Find("CountDown/Panel");
  uifit::ExpectApart(countDownPanel, *root.Find("Top/GoodsBag"));
  uifit::ExpectApart(countDownPanel, *root.Find("WeaponBag"));
}

// Where a world board opens to the hero (at a warehouse's or workshop's door, before a camp's gate)
// it is whole on the screen and lies under none of the HUD's panels, so its button takes a tap.
// With BRISKTOR_SHOT_DIR set, each is kept there as board_<id>_<language>_<width>x<height>.png.
TEST_P(HudPictures, AnOpenWorldBoardIsWholeOnScreenAndClearOfTheHud) {
  const auto [width, height] = std::get<1>(GetParam());
  {
    drive::Driver village(Options());
    PrepareQuestProgress(village);
    Run(village, "wait 3");
    BuildLateVillage();
    Run(village, "quit");
  }
  drive::Driver driver(Options());
  Run(driver, "wait 2");
  // A full goods list down the left side.
  for (const char* give :
       {"give Coin 12345", "give Wood 999", "give Stone 888", "give Plank 12", "give Rock 7",
        "give BluePrintWorkerCons 1", "give WeaponLv1Stone 3", "give WeaponLv2Stone 2"})
    Run(driver, give);
  GameCenter& root = *GameCenter::Instance();
  engine::Object& hud = *driver.GetGame().Ctx().GetWorld().FindByPath("HUD");

  // As the hit test sees the screen: everything on the board within it, nothing of the HUD's
  // (bar the joystick and the guide's finger) over it, and the button taking a tap.
  const auto expectClear = [&](const std::string& id, const engine::Object& board,
                               const engine::Object* button) {
    SCOPED_TRACE(id);
    Keep(driver, "board_" + id);
    const std::vector<engine::UiSystem::Widget> widgets = driver.GetGame().Ctx().GetUi().Widgets();
    std::vector<const engine::UiSystem::Widget*> mine, hudShown;
    for (const engine::UiSystem::Widget& w : widgets) {
      if (w.object->IsDescendantOf(board)) mine.push_back(&w);
      const bool aside =
          w.object->IsDescendantOf(*hud.Find("Joystick")) || w.object->IsDescendantOf(*hud.Find("Fingers"));
      if (w.object->IsDescendantOf(hud) && !aside) hudShown.push_back(&w);
    }
    ASSERT_FALSE(mine.empty());
    bool buttonTaps = false;
    for (const engine::UiSystem::Widget* w : mine) {
      SCOPED_TRACE(uifit::PathOf(*w->object));
      EXPECT_GE(w->rect.min.x, -1);
      EXPECT_GE(w->rect.min.y, -1);
      EXPECT_LE(w->rect.max.x, width + 1);
      EXPECT_LE(w->rect.max.y, height + 1);
      for (const engine::UiSystem::Widget* panel : hudShown)
        EXPECT_FALSE(uifit::Overlap(w->rect, panel->rect))
            << uifit::PathOf(*panel->object) << " lies over it";
      buttonTaps = buttonTaps || (w->object == button && w->tappable);
    }
    EXPECT_TRUE(buttonTaps || !button) << "the board's button takes a tap";
  };

  std::vector<std::string> doors;
  for (const auto& [id, storage] : SOCenter::Instance().ConstructionBuildingSoCenter().WarehouseStorageDict)
    doors.push_back(id);
  for (const auto& [id, factory] : root.GetConstructionManager().FactoryModelDict) doors.push_back(id);
  for (const std::string& id : doors) {
    const ::Construction* house = root.GetConstructionManager().GetConstructionPresenter(id);
    ASSERT_NE(house, nullptr) << id;
    const engine::Vec3 door = house->GetObject().FindDescendant("InfoTrigger")->Position();
    Run(driver,
        "teleport " + std::to_string(door.x) + " " + std::to_string(door.y) + " " + std::to_string(door.z));
    Run(driver, "wait 1.5");
    const engine::Object* button = house->GetObject().FindDescendant("UpgradeBtn");
    if (!button) button = house->GetObject().FindDescendant("BoardUpgradeButton");
    ASSERT_TRUE(button && button->ActiveInHierarchy()) << id << ": the upgrade button shows at the door";
    expectClear(id, *house->GetObject().FindDescendant("Billboard"), button);
  }

  const IslandData data = IslandData::Load(driver.GetGame().Ctx().GetAssets());
  for (const IslandData::Site& site : data.sites) {
    const CampPresenter* camp = root.GetCampManager().GetCamp(site.name);
    if (!camp) continue;
    // A step out from the gate.
    const float yaw = glm::radians(site.yaw);
    const engine::Vec2 at = site.position + engine::Vec2(std::sin(yaw), std::cos(yaw)) * 1.4f;
    Run(driver, "teleport " + std::to_string(at.x) + " " + std::to_string(site.y.value_or(0)) + " " +
                    std::to_string(at.y));
    Run(driver, "wait 1.5");
    const engine::Object* board = camp->GetObject().FindDescendant("Board");
    ASSERT_TRUE(board && board->FindDescendant("Canvas")->ActiveInHierarchy())
        << site.name << ": the board opens before the gate";
    expectClear(site.name, *board, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndScreens, HudPictures, uifit::LanguagesAndScreens(), uifit::CaseName);

}  // namespace
