#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "combat/CreatureManager.h"
#include "combat/DamageSource.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/scene/Object.h"
#include "progression/relic/ExcavateDialog.h"
#include "progression/relic/RelicManager.h"
#include "progression/relic/RelicPresenter.h"
#include "scenarios/DriverFixture.h"
#include "shell/GameCenter.h"
#include "shell/camera/CameraHelper.h"
#include "shell/dialog/DialogManager.h"
#include "shell/hud/UIManager.h"

namespace {

using json = nlohmann::json;

// The meadow's second attack dig.
constexpr const char* kSite = "Relic_412@10.00,40.00";
constexpr float kSiteX = 10, kSiteZ = 40;
// The digs appear once the quest line has passed its thirteenth quest.
constexpr int kQuestsBeforeDigs = 13;

// The real game past the quest that opens the digs; the hero walks onto a dig by the stick and
// digs it with taps on the dialog.
class Relics : public DriverFixture {
 protected:
  static std::unique_ptr<drive::Driver> Launch(int finishedQuests = kQuestsBeforeDigs) {
    auto driver = MakeDriver(1, finishedQuests);
    Run(*driver, "wait 2.5");
    return driver;
  }
  // Set down a few steps south of the dig, in sight of it.
  static void ComeNear(drive::Driver& driver) {
    Run(driver, fmt::format("teleport {} 0 {}", kSiteX, kSiteZ - 4));
    Run(driver, "wait 0.5");
  }
  static json Position(drive::Driver& driver) { return Run(driver, "state")["player"]["position"]; }
  // Holds the stick towards the dig until the hero kneels at it.
  static void StepOnto(drive::Driver& driver) {
    for (int step = 0; step < 30 && !Kneeling(); ++step) {
      const json at = Position(driver);
      Run(driver, fmt::format("stick {} {} 0.1", kSiteX - at[0].get<float>(), kSiteZ - at[2].get<float>()));
    }
    ASSERT_TRUE(Kneeling());
  }
  // Kneels at the dig and waits out the kneel until the dig's dialog shows.
  static void KneelForTheDialog(drive::Driver& driver) {
    StepOnto(driver);
    Run(driver, "wait 3.9");
    ASSERT_NE(Dialog(), nullptr);
  }
  static PlayerPresenter& Player() { return *CurrentPlayer(); }
  static bool Kneeling() { return Player().Animation().CurrentState().IsName("Dig"); }
  static RelicPresenter* Shown(const std::string& id = kSite) {
    const auto& shown = RelicManager::Instance()->PresenterDict();
    const auto it = shown.find(id);
    return it == shown.end() ? nullptr : it->second.Get();
  }
  static ExcavateDialog* Dialog() {
    return DialogManager::IsDialogShowing<ExcavateDialog>() ? DialogManager::GetDialog<ExcavateDialog>()
                                                            : nullptr;
  }
  // A finger on the dig button where it stands, whether or not it takes the tap.
  static void TapDig(drive::Driver& driver) {
    const json shown = Run(driver, "ui");
    for (const json& widget : shown["widgets"])
      if (widget["name"] == "DigButton") {
        const json& r = widget["rect"];
        Run(driver, fmt::format("tap {} {}", r[0].get<float>() + r[2].get<float>() / 2,
                                r[1].get<float>() + r[3].get<float>() / 2));
        return;
      }
    ADD_FAILURE() << "no dig button on screen";
  }
  static int Goods(drive::Driver& driver, const char* type) {
    return Run(driver, "state")["goods"].value(type, 0);
  }
  static json Construction(drive::Driver& driver, const std::string& id) {
    const json state = Run(driver, "state");
    for (const json& entry : state["constructions"])
      if (entry["id"] == id) return entry;
    return nullptr;
  }
  static bool DialogShowing(drive::Driver& driver, const char* name) {
    const json dialogs = Run(driver, "state")["dialogs"];
    return std::find(dialogs.begin(), dialogs.end(), name) != dialogs.end();
  }
  static bool HudNormal() {
    return GameCenter::Instance()->GetUIManager().MainUIVisible() && CameraHelper::IsFollowingPlayer();
  }
  static void Shot(drive::Driver& driver, const std::string& name) {
    if (const char* folder = std::getenv("BRISKTOR_SHOTS"))
      Run(driver, "shot " + std::string(folder) + "/" + name);
  }
};

TEST_F(Relics, ADigTakesFiveTapsCreditsTheDebrisRevealsItsSculptureAndNeverReturnsAfterARelaunch) {
  {
    auto driver = Launch();
    ComeNear(*driver);
    ASSERT_NE(Shown(), nullptr);
    Shot(*driver, "relic_site.png");
    StepOnto(*driver);
    Run(*driver, "wait 1");
    Shot(*driver, "relic_kneel.png");
    EXPECT_EQ(Dialog(), nullptr) << "the dialog waits for the kneel";
    Run(*driver, "wait 2.9");
    ExcavateDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Goods(), GoodsType::AttackSculptureDebris2);
    EXPECT_FALSE(GameCenter::Instance()->GetUIManager().MainUIVisible());
    Shot(*driver, "relic_dialog.png");
    // A trip to the background leaves the dig where it was.
    Run(*driver, "background 5");
    ASSERT_EQ(Dialog(), dialog);

    // Each tap is taken only after the lock of the one before.
    TapDig(*driver);
    TapDig(*driver);
    EXPECT_EQ(dialog->ClickCount(), 1);
    for (int tap = 2; tap <= 5; ++tap) {
      Run(*driver, "wait 0.3");
      TapDig(*driver);
      EXPECT_EQ(dialog->ClickCount(), tap);
      if (tap == 3) Shot(*driver, "relic_dialog_tap3.png");
    }
    EXPECT_EQ(Goods(*driver, "AttackSculptureDebris"), 0) << "the find comes one lock after the fifth tap";
    Run(*driver, "wait 0.3");
    EXPECT_EQ(Goods(*driver, "AttackSculptureDebris"), 1);
    EXPECT_TRUE(DialogShowing(*driver, "SpecialLootInfoDialog"));
    EXPECT_FALSE(DialogShowing(*driver, "ExcavateDialog"));
    EXPECT_FALSE(Shown()->GetObject().ActiveSelf());
    EXPECT_TRUE(Player().IsStoodUp());
    EXPECT_EQ(Construction(*driver, "AttackSculpture")["status"], "TriggerEnabled");
    Shot(*driver, "relic_found.png");
    // Claiming shows the sculpture's spot, then the camera comes back to the hero.
    Run(*driver, "tap ClaimButton");
    Run(*driver, "wait 0.3");
    EXPECT_FALSE(CameraHelper::IsFollowingPlayer());
    Run(*driver, "wait 1.5");
    EXPECT_TRUE(HudNormal());
    Run(*driver, "background 5");
    Run(*driver, "kill");
  }
  auto driver = Launch();
  EXPECT_TRUE(RelicManager::Instance()->SaveModelDict().at(kSite).isOpened);
  EXPECT_EQ(Goods(*driver, "AttackSculptureDebris"), 1);
  ComeNear(*driver);
  EXPECT_EQ(Shown(), nullptr);
  // Undug digs still show.
  Run(*driver, "teleport -40 0 6");
  Run(*driver, "wait 0.5");
  EXPECT_NE(Shown("Relic_411@-40.00,10.00"), nullptr);
  EXPECT_TRUE(Run(*driver, "state")["errors"].empty());
}

TEST_F(Relics, ClosingTheDialogAbandonsTheDigAndTheNextStepOntoItStartsAgain) {
  auto driver = Launch();
  ComeNear(*driver);
  ASSERT_NO_FATAL_FAILURE(KneelForTheDialog(*driver));
  TapDig(*driver);
  Run(*driver, "wait 0.3");
  Run(*driver, "tap CloseButton");
  Run(*driver, "wait 0.6");
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_TRUE(Player().IsStoodUp());
  EXPECT_TRUE(HudNormal());
  RelicPresenter* relic = Shown();
  ASSERT_NE(relic, nullptr);
  EXPECT_TRUE(relic->moundObj->ActiveSelf());
  EXPECT_FALSE(relic->debrisParent->ActiveSelf());
  for (engine::Object* stone : relic->stoneTrans->Children())
    EXPECT_TRUE(stone->ActiveSelf()) << stone->Name();
  EXPECT_FALSE(RelicManager::Instance()->SaveModelDict().at(kSite).isOpened);

  Run(*driver, "stick 0 -1 0.5");
  ASSERT_NO_FATAL_FAILURE(KneelForTheDialog(*driver));
  EXPECT_EQ(Dialog()->ClickCount(), 0);
}

// Falling to enemies mid-dig gives the dig up; revived, the hero walks again with the HUD and the
// camera as they were before the dig.
TEST_F(Relics, AHeroWhoFallsMidDigGivesItUpAndIsRevivedToTheNormalViewAndStick) {
  auto driver = Launch();
  ComeNear(*driver);
  ASSERT_NO_FATAL_FAILURE(KneelForTheDialog(*driver));
  TapDig(*driver);
  const float maxHp = Run(*driver, "state")["player"]["hp"].get<float>();
  for (int blow = 0; blow < 2; ++blow) Player().BeHit(10 * maxHp, DamageSource{});
  Run(*driver, "wait 1.5");
  EXPECT_FALSE(DialogShowing(*driver, "ExcavateDialog"));
  ASSERT_TRUE(DialogShowing(*driver, "GameOverDialog"));
  Run(*driver, "tap ReviveButton");
  Run(*driver, "wait 1");
  EXPECT_TRUE(HudNormal());
  EXPECT_TRUE(Player().IsStoodUp());
  ASSERT_NE(Shown(), nullptr);
  EXPECT_TRUE(Shown()->moundObj->ActiveSelf());
  const json before = Position(*driver);
  Run(*driver, "stick 0 -1 0.5");
  EXPECT_LT(Position(*driver)[2].get<float>(), before[2].get<float>() - 1);
}

// A second touch of the dig while kneeling is refused by the kneel itself; it must not cancel the
// dig already under way, or the hero would kneel for good.
TEST_F(Relics, TouchingTheDigAgainWhileKneelingKeepsTheDigUnderWay) {
  auto driver = Launch();
  ComeNear(*driver);
  StepOnto(*driver);
  Run(*driver, "wait 1.5");
  Shown()->PlayerStartExcavate();
  Run(*driver, "wait 2.1");
  EXPECT_NE(Dialog(), nullptr);
}

TEST_F(Relics, DigsShowOnlyPastTheThirteenthQuestAndStoredRecordsThatAreNoJsonCountAsNone) {
  {
    auto driver = Launch(12);
    ComeNear(*driver);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(RelicManager::Instance()->SaveModelDict().empty());
  }
  const struct {
    const char* stored;
    bool shown;
  } cases[] = {
      {"null", true},
      {"{broken", true},
      {"[1, 2]", true},
      {R"({"Relic_412@10.00,40.00": {"is_opened": false}})", true},
      {R"({"Relic_412@10.00,40.00": {"is_opened": true}})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    std::filesystem::remove_all(ProfileDir());
    auto driver = MakeDriver(1, kQuestsBeforeDigs);
    Run(*driver, std::string("pref ") + RelicManager::Keys::RELIC_SAVE_KEY + " " + c.stored);
    Run(*driver, "wait 2.5");
    ComeNear(*driver);
    EXPECT_EQ(Shown() != nullptr, c.shown);
  }
}

}  // namespace
