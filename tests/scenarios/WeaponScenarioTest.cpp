#include <algorithm>
#include <any>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DriverFixture.h"
#include "combat/CreatureManager.h"
#include "combat/CreatureModel.h"
#include "combat/enemy/Enemy.h"
#include "combat/enemy/EnemyArea.h"
#include "combat/enemy/EnemyModel.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "combat/weapon/SingleWeaponInfo.h"
#include "combat/weapon/Weapon.h"
#include "combat/weapon/WeaponBagPresenter.h"
#include "combat/weapon/WeaponViewItem.h"
#include "data/BuildingInfoModel.h"
#include "data/ConstructionItemModel.h"
#include "data/ResourceMetaModel.h"
#include "data/WeaponLevelModel.h"
#include "engine/Context.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/NotificationCenter.h"
#include "foundation/PlayerPrefs.h"
#include "shell/GameCenter.h"
#include "shell/data/ConstructionBuildingSoCenter.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"
#include "shell/hud/MainUIPresenter.h"
#include "shell/hud/UIManager.h"
#include "shell/package/PackageManager.h"
#include "support/Disc.h"
#include "world/construction/ConstructionManager.h"
#include "world/resource/Resource.h"
#include "world/resource/ResourceManager.h"
#include "world/resource/ResourceModel.h"
#include "world/terrain/TerrainManager.h"

// The hero's weapons in the real game: taken with a hat, swung and released at a live enemy,
// switched in the bag and raised in the upgrade panel, all by touch.
namespace {

using testing_support::Disc;

using nlohmann::json;
using Career = GameConstant::CareerType;

class Weapons : public DriverFixture {
 protected:
  static PlayerPresenter& Hero() { return *CurrentPlayer(); }
  // The hat stands are in a row at z = -3; walking north into one puts its hat on.
  static constexpr float kWarriorStandX = -5.8f;
  static constexpr float kWorkerStandX = -2.2f;
  static void WalkIntoHat(drive::Driver& driver, float standX) {
    Run(driver, "teleport " + std::to_string(standX) + " 0 -5");
    Run(driver, "stick 0 1 0.5");
    Run(driver, "wait 2");
  }
  // Every weapon unlocked at `level`, as built career houses leave them; before the first frame.
  static void UnlockAll(drive::Driver& driver, int level) {
    json unlocked = json::object();
    for (const char* id : {"Sword", "Spear", "Hammer", "Bow", "Crossbow", "Gun", "Ax"}) unlocked[id] = level;
    Run(driver, "pref QK.VW.CBS.UWDK " + unlocked.dump());
  }
  // One sturdy enemy of a kind that stands its ground, `ahead` in front of the hero.
  static Enemy& Dummy(float ahead) {
    CreatureManager& creatures = GameCenter::Instance()->GetCreatureManager();
    const engine::Vec3 hero = Hero().GetObject().Position();
    const engine::Vec3 at = hero + engine::Vec3(0, 0, ahead);
    const std::vector<GameConstant::TerrainLocationInfo> spots = {
        {at, engine::LookRotation(-engine::kForward, engine::kUp)}};
    EnemyArea& area = creatures.AddEnemyArea(std::make_shared<EnemyArea>(
        "Camp_Weapons", std::make_shared<Disc>(hero, 40.f), std::make_shared<Disc>(hero, 20.f), spots));
    area.SetBounds(hero - engine::Vec3(14, 0, 14), hero + engine::Vec3(14, 0, 14));
    Enemy* enemy =
        creatures.GetEnemy("Slime", GameConstant::CreatureBelonging::Camp, spots[0], "Camp_Weapons", 1);
    EXPECT_NE(enemy, nullptr);
    enemy->Model()->MaxHP = enemy->Model()->HP = 1e6f;
    // In a fight, so it does not heal between blows.
    area.SetAllEnemyTarget();
    return *enemy;
  }
  static std::string State() { return Hero().Animation().CurrentState().name; }
  static std::map<std::string, json> Widgets(const json& ui) {
    std::map<std::string, json> named;
    for (const json& widget : ui["widgets"]) named.emplace(widget["name"].get<std::string>(), widget);
    return named;
  }
  // The tappable widgets of that name, as the screen shows them now.
  static std::vector<json> Tappable(drive::Driver& driver, const std::string& name) {
    const json ui = Run(driver, "ui");
    std::vector<json> found;
    for (const json& widget : ui["widgets"])
      if (widget["name"] == name && widget["tappable"].get<bool>()) found.push_back(widget);
    return found;
  }
  static std::string TapCentre(const json& widget) {
    const auto rect = widget["rect"].get<std::vector<float>>();
    return "tap " + std::to_string(rect[0] + rect[2] / 2) + " " + std::to_string(rect[1] + rect[3] / 2);
  }
};

TEST_F(Weapons, EveryWeaponHitsByItsOwnClipAndReleasesItsMasterStroke) {
  auto driver = MakeDriver();
  UnlockAll(*driver, 0);
  Run(*driver, "wait 2");
  Enemy& enemy = Dummy(1.6f);
  const engine::Vec3 start = enemy.GetObject().Position();
  struct Case {
    Career career;
    const char* weapon;
  };
  const Case cases[] = {{Career::Warrior, "Sword_0"},   {Career::Warrior, "Spear_0"},
                        {Career::Warrior, "Hammer_0"},  {Career::Hunter, "Bow_0"},
                        {Career::Hunter, "Crossbow_0"}, {Career::Hunter, "Gun_0"},
                        {Career::Worker, "Ax_0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    Hero().Career().ChangeCareerAndRefreshWeapon(c.career);
    const WeaponLevelModel* weapon = SOCenter::Instance().WeaponSoCenter().GetWeaponModel(c.weapon);
    ASSERT_NE(weapon, nullptr);
    Hero().ChangeWeapon(weapon);
    // A career change reads its own stats; keep the hero standing through the fight.
    Hero().Model()->MaxHP = 1e6f;
    Hero().WriteHP(1e6f);
    Run(*driver, "wait 1");
    ASSERT_NE(Hero().CurrentWeapon(), nullptr);
    EXPECT_EQ(Run(*driver, "state")["player"]["weapon"], c.weapon);

    // Standing, the hero swings at the enemy in reach; the blow lands from the clip's key.
    const float before = enemy.Model()->HP;
    bool swung = false;
    for (int i = 0; i < 20 && !swung; ++i) {
      Run(*driver, "wait 0.1");
      swung = State() == weapon->NormalAttackAbility.AnimationName;
    }
    EXPECT_TRUE(swung);
    Run(*driver, "wait 1.2");
    EXPECT_LT(enemy.Model()->HP, before);

    // Held against the enemy, hits and steps charge the gauge; letting go releases the stroke.
    Run(*driver, "stick 0 1 4.5");
    Run(*driver, "wait 0.05");
    EXPECT_EQ(State(), weapon->MasterStrokeAbility.AnimationName);
    const float charged = enemy.Model()->HP;
    Run(*driver, "wait 0.5");
    if (const char* shots = std::getenv("BRISKTOR_SHOT_DIR"))
      Run(*driver,
          "shot " + (std::filesystem::path(shots) / (std::string("master_") + c.weapon + ".png")).string());
    Run(*driver, "wait 1");
    EXPECT_LT(enemy.Model()->HP, charged);
    // Both back to where they began: the charge pushed the enemy along.
    Run(*driver, "teleport 0 0 -8");
    enemy.Rigidbody()->SetPosition(start);
  }
  const json state = Run(*driver, "state");
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

TEST_F(Weapons, AWarriorHatGivesTheSwordTheBagSwitchesItAndThePanelRaisesIt) {
  auto driver = MakeDriver();
  UnlockAll(*driver, 0);
  Run(*driver, "wait 2");
  WalkIntoHat(*driver, kWarriorStandX);
  json state = Run(*driver, "state");
  ASSERT_EQ(state["player"]["career"], "Warrior");
  EXPECT_EQ(state["player"]["weapon"], "Sword_0");
  // The sword hangs in the right hand.
  ASSERT_NE(Hero().CurrentWeapon(), nullptr);

  WeaponBagPresenter& bag = *GameCenter::Instance()->GetUIManager().GetMainUIPresenter()->WeaponBag();
  auto shown = Widgets(Run(*driver, "ui"));
  ASSERT_TRUE(shown.count("WeaponBagButton"));
  Run(*driver, TapCentre(shown.at("WeaponBagButton")));
  Run(*driver, "wait 0.6");
  EXPECT_TRUE(bag.OpenState());
  ASSERT_EQ(bag.AllWeapon().size(), 3u);
  // Slot two holds the spear, the next weapon in the career's order.
  ASSERT_EQ(bag.WeaponTwo()->WeaponId(), "Spear");
  std::vector<json> slots = Tappable(*driver, "Choose");
  ASSERT_EQ(slots.size(), 2u);
  // On screen slot two sits below slot three.
  const json& two = slots[0]["rect"][1].get<float>() > slots[1]["rect"][1].get<float>() ? slots[0] : slots[1];
  Run(*driver, TapCentre(two));
  Run(*driver, "wait 0.6");
  state = Run(*driver, "state");
  EXPECT_EQ(state["player"]["weapon"], "Spear_0");
  EXPECT_FALSE(bag.OpenState());
  EXPECT_EQ(PlayerPrefs::GetInt(WeaponBagPresenter::Keys::PUT_ON_WARRIOR_HAT_FIRST_TIME, 0), 0);

  // The spear's upgrade panel: short of goods the button is grey and nothing happens.
  engine::Object& panel = engine::Context::Current().GetAssets().Instantiate(
      "WeaponUpgradePanel", &GameCenter::Instance()->GetUIManager().GetMainUIPresenter()->GetObject());
  SingleWeaponInfo& info = *panel.Get<SingleWeaponInfo>();
  info.InitUnLockView(Hero().Model()->WeaponLevelModel(), nullptr);
  EXPECT_FALSE(info.GoodsEnough());
  for (const char* give : {"give Coin 100000", "give Wood 5000", "give Stone 5000", "give Plank 500",
                           "give Rock 500", "give WeaponLv1Stone 50"})
    Run(*driver, give);
  info.InitUnLockView(Hero().Model()->WeaponLevelModel(), nullptr);
  EXPECT_TRUE(info.GoodsEnough());
  Run(*driver, "wait 0.2");
  shown = Widgets(Run(*driver, "ui"));
  ASSERT_TRUE(shown.count("WeaponUpgradeButton"));
  Run(*driver, TapCentre(shown.at("WeaponUpgradeButton")));
  Run(*driver, "wait 0.2");
  // The spear in hand is replaced by its next level at once, and blinks in the closed bag.
  EXPECT_EQ(Run(*driver, "state")["player"]["weapon"], "Spear_1");
  EXPECT_FALSE(bag.OpenState());
  if (const char* shots = std::getenv("BRISKTOR_SHOT_DIR"))
    Run(*driver, "shot " + (std::filesystem::path(shots) / "weapon_panel.png").string());

  // The dialog that held the panel closes.
  panel.SetActive(false);
  // Switching away from the spear is remembered.
  Run(*driver, TapCentre(Widgets(Run(*driver, "ui")).at("WeaponBagButton")));
  Run(*driver, "wait 0.6");
  if (const char* shots = std::getenv("BRISKTOR_SHOT_DIR"))
    Run(*driver, "shot " + (std::filesystem::path(shots) / "weapon_bag_open.png").string());
  slots = Tappable(*driver, "Choose");
  ASSERT_FALSE(slots.empty());
  Run(*driver, TapCentre(slots[0]));
  Run(*driver, "wait 0.6");
  EXPECT_EQ(PlayerPrefs::GetInt(WeaponBagPresenter::Keys::PUT_ON_WARRIOR_HAT_FIRST_TIME, 0), 1);
  EXPECT_NE(Run(*driver, "state")["player"]["weapon"], "Spear_1");
  state = Run(*driver, "state");
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

// With BRISKTOR_SHOT_DIR set, the fight is kept there as fight_<n>.png: a warrior with the
// hammer against a chief, an orc, an archer and a boar, with their warnings and the hits.
TEST_F(Weapons, AWarriorHoldsHisGroundAgainstAMixedBand) {
  auto driver = MakeDriver();
  UnlockAll(*driver, 0);
  Run(*driver, "wait 2");
  WalkIntoHat(*driver, kWarriorStandX);
  Hero().ChangeWeapon(SOCenter::Instance().WeaponSoCenter().GetWeaponModel("Hammer_0"));
  Run(*driver, "teleport 0 0 -8");
  Run(*driver, "wait 0.5");
  Hero().Model()->MaxHP = 5000;
  Hero().WriteHP(5000);
  CreatureManager& creatures = GameCenter::Instance()->GetCreatureManager();
  const engine::Vec3 hero = Hero().GetObject().Position();
  const char* const band[] = {"Boss_OrcChief", "Orc", "GoblinArcher", "Boar"};
  std::vector<GameConstant::TerrainLocationInfo> spots;
  for (int i = 0; i < 4; ++i) {
    const float angle = 0.6f + static_cast<float>(i) * 1.6f;
    const engine::Vec3 at = hero + 5.5f * engine::Vec3(std::sin(angle), 0, std::cos(angle));
    spots.push_back({at, engine::LookRotation(hero - at, engine::kUp)});
  }
  EnemyArea& area = creatures.AddEnemyArea(std::make_shared<EnemyArea>(
      "Camp_Band", std::make_shared<Disc>(hero, 40.f), std::make_shared<Disc>(hero, 20.f), spots));
  area.SetBounds(hero - engine::Vec3(14, 0, 14), hero + engine::Vec3(14, 0, 14));
  std::vector<Enemy*> enemies;
  for (int i = 0; i < 4; ++i)
    enemies.push_back(
        creatures.GetEnemy(band[i], GameConstant::CreatureBelonging::Camp, spots[i], "Camp_Band", 1));
  for (Enemy* enemy : enemies) ASSERT_NE(enemy, nullptr);
  area.SetAllEnemyTarget();
  std::vector<float> full;
  for (Enemy* enemy : enemies) full.push_back(enemy->Model()->MaxHP);

  const char* shots = std::getenv("BRISKTOR_SHOT_DIR");
  float lowest = 5000;
  bool dazed = false;
  for (int step = 0; step < 10; ++step) {
    for (int tick = 0; tick < 4; ++tick) {
      Run(*driver, "wait 0.2");
      dazed = dazed || Hero().IsVertigo();
    }
    lowest = std::min(lowest, Hero().Model()->HP);
    if (shots)
      Run(*driver,
          "shot " + (std::filesystem::path(shots) / ("fight_" + std::to_string(step) + ".png")).string());
  }
  EXPECT_LT(lowest, 5000);
  // The orc's slam dazes whoever stands in its circle.
  EXPECT_TRUE(dazed);
  int hurt = 0;
  for (size_t i = 0; i < enemies.size(); ++i) hurt += enemies[i]->Model()->HP < full[i] ? 1 : 0;
  EXPECT_GT(hurt, 0);
  const json state = Run(*driver, "state");
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

// The warrior hat worn before the house is paid off leaves the axe in hand; the house's sword
// must reach the hand as it is unlocked, or a relaunch would load a hero that was never saved.
TEST_F(Weapons, AWarriorHatWornBeforeItsHouseTakesUpTheSwordOnceBuiltAndARelaunchKeepsIt) {
  {
    auto driver = MakeDriver();
    Run(*driver, "pref QK.VW.CBS.UWDK " + json{{"Ax", 0}}.dump());
    Run(*driver, "wait 2");
    Hero().Career().ChangeCareerAndRefreshWeapon(Career::Worker);
    ASSERT_EQ(Run(*driver, "state")["player"]["weapon"], "Ax_0");
    WalkIntoHat(*driver, kWarriorStandX);
    json state = Run(*driver, "state");
    ASSERT_EQ(state["player"]["career"], "Warrior");
    ASSERT_EQ(state["player"]["weapon"], "Ax_0") << "no sword yet";

    ConstructionManager& houses = GameCenter::Instance()->GetConstructionManager();
    ConstructionItemModel* house =
        SOCenter::Writable().ConstructionBuildingSoCenter().ConstructionItemModelDict.Find("WarriorHouse");
    ASSERT_NE(house, nullptr);
    ASSERT_NE(house->BuildPrice(), nullptr);
    if (!house->RestrictionModel) house->RestrictionModel.emplace();
    house->RestrictionModel->CostGoodTypeDict = *house->BuildPrice();
    ASSERT_TRUE(houses.TryUnlock(*house));
    Run(*driver, "wait 0.5");
    state = Run(*driver, "state");
    EXPECT_EQ(state["player"]["weapon"], "Sword_0");
    ASSERT_NE(Hero().CurrentWeapon(), nullptr);
    Run(*driver, "quit");
  }
  auto driver = MakeDriver();
  Run(*driver, "wait 2.5");
  const json state = Run(*driver, "state");
  EXPECT_EQ(state["player"]["career"], "Warrior");
  EXPECT_EQ(state["player"]["weapon"], "Sword_0");
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

TEST_F(Weapons, TheUpgradePanelShowsGainsAndPricesAndOffersAShortMaterialOnlyWithTheStonesAtHand) {
  auto driver = MakeDriver();
  UnlockAll(*driver, 0);
  Run(*driver, "wait 2");
  std::vector<GoodsType> offers;
  engine::Object& watcher = engine::Context::Current().GetWorld().Create("Watcher");
  NotificationCenter::DefaultCenter().AddObserver(&watcher, NotificationCenter::Name::ResourceNotEnough,
                                                  [&](const NotificationCenter::Args& args) {
                                                    if (args.size() == 2 && std::any_cast<bool>(args[0]))
                                                      offers.push_back(std::any_cast<GoodsType>(args[1]));
                                                  });
  engine::Object& panel = engine::Context::Current().GetAssets().Instantiate(
      "WeaponUpgradePanel", &GameCenter::Instance()->GetUIManager().GetMainUIPresenter()->GetObject());
  SingleWeaponInfo& info = *panel.Get<SingleWeaponInfo>();
  const WeaponSoCenter& weapons = SOCenter::Instance().WeaponSoCenter();
  const auto text = [&](const char* path) { return panel.Find(path)->Get<engine::ui::Text>(); };

  // The spear's next level costs 60 wood, 40 stone and one first-level weapon stone.
  Run(*driver, "give Wood 3");
  info.InitUnLockView(weapons.GetWeaponModel("Spear_0"), nullptr);
  EXPECT_FALSE(info.GoodsEnough());
  EXPECT_EQ(text("Unlock/Info/Damage/Value")->text, "15+<size=25><color=#77FF00>5</color></size>");
  EXPECT_EQ(text("Unlock/Info/Speed/Value")->text, "0.9+<size=25><color=#77FF00>0.05</color></size>");
  EXPECT_EQ(text("Unlock/Price/Goods0/Count")->text, "60");
  EXPECT_NE(text("Unlock/Price/Goods0/Count")->color, engine::Vec4(1));
  // A single piece of a rare goods is drawn larger.
  EXPECT_FLOAT_EQ(panel.Find("Unlock/Price/Goods2")->LocalScale().x, 1.2f);
  EXPECT_FLOAT_EQ(panel.Find("Unlock/Price/Goods0")->LocalScale().x, 1.f);
  // Short of a weapon stone, no goods are offered.
  EXPECT_TRUE(offers.empty());

  Run(*driver, "give WeaponLv1Stone 1");
  info.InitUnLockView(weapons.GetWeaponModel("Spear_0"), nullptr);
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0], GoodsType::Wood);

  // At the top level there is nothing left to buy.
  info.InitUnLockView(weapons.GetWeaponModel("Spear_3"), nullptr);
  EXPECT_FALSE(info.UpgradeButton()->GetObject().ActiveSelf());
  EXPECT_FALSE(panel.Find("Unlock/Price")->ActiveSelf());
  EXPECT_EQ(text("Unlock/Info/Damage/Value")->text, "33");
  // A gain reads as the tables write it, whatever single precision makes of 1.35 - 1.3.
  info.InitUnLockView(weapons.GetWeaponModel("Sword_2"), nullptr);
  EXPECT_EQ(text("Unlock/Info/Speed/Value")->text, "1.3+<size=25><color=#77FF00>0.05</color></size>");
  NotificationCenter::DefaultCenter().RemoveObserver(&watcher, NotificationCenter::Name::ResourceNotEnough);
}

TEST_F(Weapons, TheBagHidesWithoutACareerAndStaysShutForTheWorkersOneAxe) {
  auto driver = MakeDriver();
  UnlockAll(*driver, 0);
  Run(*driver, "wait 2");
  // No career, no weapon object: no bag.
  EXPECT_TRUE(Tappable(*driver, "WeaponBagButton").empty());
  WalkIntoHat(*driver, kWorkerStandX);
  ASSERT_EQ(Run(*driver, "state")["player"]["weapon"], "Ax_0");
  const std::vector<json> bagButton = Tappable(*driver, "WeaponBagButton");
  ASSERT_EQ(bagButton.size(), 1u);
  const json ui = Run(*driver, "ui");
  for (const json& widget : ui["widgets"]) EXPECT_NE(widget["name"], "Arrow");
  Run(*driver, TapCentre(bagButton[0]));
  Run(*driver, "wait 0.6");
  EXPECT_FALSE(GameCenter::Instance()->GetUIManager().GetMainUIPresenter()->WeaponBag()->OpenState());
  EXPECT_TRUE(Tappable(*driver, "Choose").empty());
}

TEST_F(Weapons, AWorkerChopsTheTreeAheadAndItsAxeBouncesOffAStoneTooHard) {
  auto driver = MakeDriver();
  UnlockAll(*driver, 0);
  Run(*driver, "wait 2");
  WalkIntoHat(*driver, kWorkerStandX);
  ASSERT_EQ(Run(*driver, "state")["player"]["weapon"], "Ax_0");
  ResourceManager& resources = GameCenter::Instance()->GetTerrainManager().GetResourceManager();
  const auto place = [&](const char* id, const char* meta, engine::Vec3 at) {
    BuildingInfoModel entry;
    entry.InstanceID = id;
    entry.MetaID = meta;
    entry.LoadingType = DynamicLoadingType::Resource;
    entry.LocationInfo.Position = at;
    resources.OnEnterView(entry);
    return resources.FindShown(id);
  };
  Resource* tree = place("Test_Tree", "Tree_1", {0, 0, -6});
  Resource* stone = place("Test_Stone", "Stone_3", {6, 0, -8});
  ASSERT_NE(tree, nullptr);
  ASSERT_NE(stone, nullptr);
  // The guide's pick: the nearest tree the axe can fell, below the bound.
  EXPECT_EQ(Hero().ClosestResource(GameConstant::ResourceType::Tree, 65), tree);
  // The third-level stone is beyond the first-level axe; the bound leaves out what lies north.
  EXPECT_NE(Hero().ClosestResource(GameConstant::ResourceType::Stone, 65), stone);
  const Resource* south = Hero().ClosestResource(GameConstant::ResourceType::Tree, -7);
  EXPECT_NE(south, tree);
  if (south) {
    EXPECT_LT(south->GetObject().Position().z, -7);
  }

  // Walk up to the tree from the south: the axe only reaches what lies ahead.
  Run(*driver, "teleport 0 0 -8.2");
  Run(*driver, "stick 0 1 0.25");
  Run(*driver, "wait 4");
  EXPECT_GT(GameCenter::Instance()->GetPackageManager().CountForGoodsType(GoodsType::Wood), 0);
  EXPECT_LT(tree->Model()->CurrentHP, tree->Model()->MetaModel->MaxHP);

  // Facing a stone of the third level, the first-level axe bounces off.
  Run(*driver, "teleport 4.6 0 -8");
  Run(*driver, "stick 1 0 0.2");
  bool popped = false;
  for (int i = 0; i < 30 && !popped; ++i) {
    Run(*driver, "wait 0.1");
    popped = State() == "Pop";
  }
  EXPECT_TRUE(popped);
  EXPECT_EQ(stone->Model()->CurrentHP, stone->Model()->MetaModel->MaxHP);
  const json state = Run(*driver, "state");
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

}  // namespace
