/*
 * Plays the statue's upgrade dialog inside a running game and checks its bar, points, buttons,
 * payment, camera move and guidance finger. A test first sets the statue's level, then adds goods
 * where it needs them, and opens the dialog last. Taps go through the real buttons, and the
 * outcome is read back from the construction manager, the package and the dialog's scene objects.
 * The fixture also gathers resource notices and counts the dialog's callback, so a test can tell a
 * dialog that finished its job from one that only redrew.
 */
#include <algorithm>
#include <any>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "data/ConstructionItemModel.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "foundation/NotificationCenter.h"
#include "progression/statue/StatueInfoDialog.h"
#include "progression/statue/StatuePresenter.h"
#include "shell/GameCenter.h"
#include "shell/camera/CameraHelper.h"
#include "shell/camera/CameraPresenter.h"
#include "shell/data/SOCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/guidance/FingerPresenter.h"
#include "shell/hud/UIManager.h"
#include "shell/package/PackageManager.h"
#include "support/PlayingGame.h"
#include "world/construction/ConstructionManager.h"

namespace {

using G = GoodsType;

// A playing game with the statue built at a chosen level and its dialog at hand.
struct StatueDialog : ::testing::Test {
  StatueDialog() {
    // A notice with a second argument names the goods that are short; one without it is kept as an
    // empty optional, so tests can tell the two apart.
    NotificationCenter::DefaultCenter().AddObserver(
        &listener, NotificationCenter::Name::ResourceNotEnough, [this](const NotificationCenter::Args& args) {
          notices.push_back(args.size() > 1 ? std::optional<G>(std::any_cast<G>(args[1])) : std::nullopt);
        });
  }
  // The members die in reverse order, notices before play, so the observer must go here, while the
  // vector its lambda writes to still exists.
  ~StatueDialog() override {
    NotificationCenter::DefaultCenter().RemoveObserver(&listener,
                                                       NotificationCenter::Name::ResourceNotEnough);
  }

  // This is the shared writable definition, not a copy: a level or price changed through it is
  // what the game reads next.
  ConstructionItemModel& Item() {
    return *SOCenter::Writable().ConstructionBuildingSoCenter().ConstructionItemModelDict.Find("Statue");
  }
  // Writing the level alone leaves the built statue as it was; the refresh brings its presenter in
  // line with the new level.
  void Level(int level) {
    Item().RestrictionModel->UnlockedLevel = level;
    Manager().RefreshConsPresenter("Statue");
  }
  static ConstructionManager& Manager() { return GameCenter::Instance()->GetConstructionManager(); }
  static PackageManager& Package() { return GameCenter::Instance()->GetPackageManager(); }
  StatuePresenter& Statue() {
    return *dynamic_cast<StatuePresenter*>(Manager().GetConstructionPresenter("Statue"));
  }
  // Prices are stored under the level they lead to, so GiveFor(12) grants row 13. The row must
  // exist, because the lookup is dereferenced unchecked; the top level has no use here.
  void GiveFor(int level) {
    for (const auto& [type, count] : *Item().MetaModel.RequireGoodTypesDict.Find(level + 1))
      Package().AddGoods(type, count);
  }
  StatueInfoDialog& Open() {
    StatueInfoDialog* dialog = DialogManager::GetDialog<StatueInfoDialog>();
    dialog->Init([this] { ++callbacks; }, false).Show();
    play.Seconds(0.5f);  // grown in
    return *dialog;
  }
  engine::Object& Find(StatueInfoDialog& dialog, const char* path) { return *dialog.GetObject().Find(path); }
  float Fill(StatueInfoDialog& dialog) {
    return Find(dialog, "Window/Progress/Fill").Get<engine::ui::Image>()->fillAmount;
  }
  // A point is lit when its first child is active, so each point object needs at least one child.
  int LitPoints(StatueInfoDialog& dialog) {
    int lit = 0;
    for (engine::Object* point : Find(dialog, "Window/Progress/Points").Children())
      lit += point->Children().front()->ActiveSelf() ? 1 : 0;
    return lit;
  }
  engine::ui::Button& Button(StatueInfoDialog& dialog, const char* name) {
    return *Find(dialog, (std::string("Window/Buttons/") + name).c_str()).Get<engine::ui::Button>();
  }
  // A press as the widget takes it: a sleeping button ignores it.
  void Tap(StatueInfoDialog& dialog, const char* name) {
    engine::ui::Button& button = Button(dialog, name);
    if (button.IsInteractable() && button.GetObject().ActiveInHierarchy()) button.OnClick();
    // One frame passes even when the tap was ignored, so checks after a tap see the game one frame
    // on in both cases.
    play.Frames(1);
  }

  // Declared first so that it is built before the other members and outlives them.
  PlayingGame play;
  engine::Tracked listener;
  std::vector<std::optional<G>> notices;
  int callbacks = 0;
};

TEST_F(StatueDialog, OpensStillWithTheBarAndPointsOfTheLevelWithinItsTier) {
  // The lit points are the remainder of the level divided by five: 13 leaves 3, 24 leaves 4, and
  // 10 starts a tier with none. The fill follows the same step but not in even fifths: 0.05 for
  // one, 0.5 for three, 0.74 for four.
  struct Case {
    int level;
    float fill;
    int lit;
  };
  for (const Case& c : {Case{1, 0.05f, 1}, Case{10, 0, 0}, Case{13, 0.5f, 3}, Case{24, 0.74f, 4}}) {
    SCOPED_TRACE(c.level);
    Level(c.level);
    StatueInfoDialog& dialog = Open();
    EXPECT_FLOAT_EQ(Fill(dialog), c.fill);
    EXPECT_EQ(LitPoints(dialog), c.lit);
    EXPECT_EQ(Find(dialog, "Window/Portrait/LevelBg/Level").Get<engine::ui::Text>()->text,
              "Lv." + std::to_string(c.level));
    dialog.Dismiss();
    // The closing needs time to end before the next case opens the dialog again.
    play.Seconds(0.5f);
  }
}

TEST_F(StatueDialog, AnUpgradeWithinATierPaysAndAnimatesTheBarWithTheButtonsAsleep) {
  Level(12);
  GiveFor(12);
  // Counted after the goods are granted, so the later difference is exactly the price paid.
  const int wood = Package().CountForGoodsType(G::Wood);
  StatueInfoDialog& dialog = Open();
  EXPECT_FLOAT_EQ(Fill(dialog), 0.27f);
  Tap(dialog, "UpgradeButton");
  EXPECT_EQ(Manager().PlayerLevel(), 13);
  EXPECT_EQ(Package().CountForGoodsType(G::Wood),
            wood - *Item().MetaModel.RequireGoodTypesDict.Find(13)->Find(G::Wood));
  EXPECT_FALSE(Button(dialog, "UpgradeButton").Enabled());
  EXPECT_FALSE(Button(dialog, "UpgradeByAdButton").Enabled());
  // A look in mid-animation: the bar must be strictly between the fill of level 12 and that of
  // level 13, which rules out a jump.
  play.Seconds(0.1f);
  EXPECT_GT(Fill(dialog), 0.27f);
  EXPECT_LT(Fill(dialog), 0.5f);
  play.Seconds(0.2f);
  EXPECT_FLOAT_EQ(Fill(dialog), 0.5f);
  EXPECT_EQ(LitPoints(dialog), 3);
  EXPECT_TRUE(Button(dialog, "UpgradeByAdButton").Enabled());
  EXPECT_TRUE(dialog.IsShowing());
  // Level 13 is inside the tier, so the dialog stays up and its callback must not have run.
  EXPECT_EQ(callbacks, 0);
}

TEST_F(StatueDialog, TheUpgradeThatCompletesATierClosesShowsTheStatueAndSwapsItsLook) {
  Level(9);
  GiveFor(9);
  StatueInfoDialog& dialog = Open();
  // rfind with position 0 can match only at the start, so this asks whether the model's name
  // begins with Statue2.
  EXPECT_EQ(Statue().Model()->Name().rfind("Statue2", 0), 0u);
  Tap(dialog, "UpgradeButton");
  play.Seconds(0.3f);
  EXPECT_EQ(Manager().PlayerLevel(), 10);
  // The finished tier shows all five points, although a dialog opened afresh at level 10 shows
  // none.
  EXPECT_EQ(LitPoints(dialog), 5);
  EXPECT_FALSE(dialog.IsShowing());
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(CameraHelper::Presenter()->FollowTarget(), &Statue().GetObject());
  // The camera comes back to the player within this second, and the callback count must still be
  // one afterwards.
  play.Seconds(1);
  EXPECT_TRUE(CameraHelper::IsFollowingPlayer());
  EXPECT_EQ(callbacks, 1);
}

// Goods granted at a tier's first level redraw the dialog; they complete nothing.
TEST_F(StatueDialog, ARedrawAtATiersFirstLevelIsNoCompletedTier) {
  Level(10);
  StatueInfoDialog& dialog = Open();
  GiveFor(10);
  // Level 10 looks the same to the remainder rule whether it was just reached or was there at
  // opening. Only an upgrade may close the dialog, so a plain redraw has to leave the bar empty
  // and the camera with the player.
  dialog.RefreshView();
  play.Seconds(0.5f);
  EXPECT_TRUE(dialog.IsShowing());
  EXPECT_FLOAT_EQ(Fill(dialog), 0);
  EXPECT_EQ(LitPoints(dialog), 0);
  EXPECT_EQ(callbacks, 0);
  EXPECT_TRUE(CameraHelper::IsFollowingPlayer());
  EXPECT_TRUE(Button(dialog, "UpgradeButton").GetObject().ActiveSelf());
  EXPECT_TRUE(Button(dialog, "UpgradeButton").Enabled());
}

TEST_F(StatueDialog, TheLastUpgradeShowsTheTopLevelWithoutCostsButtonsOrATierStep) {
  // Level 35 is a multiple of five too, yet reaching it must not take the closing path of a
  // completed tier: the dialog stays open with a full bar and five points.
  Level(34);
  GiveFor(34);
  StatueInfoDialog& dialog = Open();
  Tap(dialog, "UpgradeButton");
  play.Seconds(0.3f);
  EXPECT_EQ(Manager().PlayerLevel(), 35);
  EXPECT_TRUE(dialog.IsShowing());
  EXPECT_EQ(callbacks, 0);
  EXPECT_FLOAT_EQ(Fill(dialog), 1);
  EXPECT_EQ(LitPoints(dialog), 5);
  EXPECT_EQ(Find(dialog, "Window/Portrait/LevelBg/Level").Get<engine::ui::Text>()->text, "Lv.MAX");
  for (const char* hidden : {"Window/Costs", "Window/Hint", "Window/Buttons/UpgradeButton",
                             "Window/Buttons/UpgradeByAdButton", "Window/NextLevel"})
    EXPECT_FALSE(Find(dialog, hidden).ActiveSelf()) << hidden;
  EXPECT_EQ(Statue().Model()->Name().rfind("Statue7", 0), 0u);
}

TEST_F(StatueDialog, ShortGoodsAskForTheFirstCheapMaterialOrOfferTheVideo) {
  Level(20);
  // Held by reference, so writing row 21 below changes the price the dialog reads for a statue at
  // level 20.
  auto& prices = Item().MetaModel.RequireGoodTypesDict;
  struct Case {
    GoodsPrice price;
    std::optional<G> notice;
    bool video;
  };
  GoodsPrice woodAndRock, blueprint, coin;
  woodAndRock[G::Coin] = 1;
  woodAndRock[G::Wood] = 99999;
  woodAndRock[G::Rock] = 99999;
  blueprint[G::BluePrintWarriorCons] = 1;
  coin[G::Coin] = 1;
  // This coin covers the coin part of the first price, so wood is the first goods really short
  // there, and it makes the coin-only price payable.
  Package().AddGoods(G::Coin, 1);
  for (const Case& c : {Case{woodAndRock, G::Wood, true}, Case{blueprint, std::nullopt, true},
                        Case{coin, std::nullopt, false}}) {
    prices[21] = c.price;
    // Notices pile up over the cases; without clearing, front() would still be the first case's.
    notices.clear();
    StatueInfoDialog& dialog = Open();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.front(), c.notice);
    EXPECT_EQ(Button(dialog, "UpgradeByAdButton").GetObject().ActiveSelf(), c.video);
    EXPECT_EQ(Button(dialog, "UpgradeButton").GetObject().ActiveSelf(), !c.video);
    engine::Object& slot = *Find(dialog, "Window/Costs").Children().front();
    // Only a price made of one blueprint kind gets the enlarged slot without a number; the lone
    // coin price keeps the normal size and its count.
    const bool single = c.price.Size() == 1 && c.price.begin()->first == G::BluePrintWarriorCons;
    EXPECT_FLOAT_EQ(slot.LocalScale().x, single ? 1.2f : 1.0f);
    EXPECT_EQ(slot.Find("Count")->ActiveSelf(), !single);
    dialog.Dismiss();
    play.Seconds(0.5f);
  }
}

TEST_F(StatueDialog, ItsChevronsSquashAndRunOnWhileItShowsAndHoldStillOnceItCloses) {
  Level(3);
  StatueInfoDialog& dialog = Open();
  std::vector<engine::ui::RectTransform*> chevrons;
  for (engine::Object* slot : Find(dialog, "Window/NextLevel/Arrows").Children())
    chevrons.push_back(slot->Find("Chevron")->Get<engine::ui::RectTransform>());
  ASSERT_EQ(chevrons.size(), 4u);
  // Both track minimums: the chevrons move towards negative y, so the furthest one has the lowest
  // value.
  float flattest = 1, furthest = 0;
  for (int frame = 0; frame < 84; ++frame) {
    play.Frames(1);
    for (engine::ui::RectTransform* chevron : chevrons) {
      flattest = std::min(flattest, chevron->GetObject().LocalScale().y);
      furthest = std::min(furthest, chevron->anchoredPosition.y);
    }
  }
  EXPECT_NEAR(flattest, 0.7f, 0.02f);
  // The tolerance is wide because positions are sampled once a frame and may miss the exact end of
  // the run.
  EXPECT_NEAR(furthest, -69.5f, 3);
  dialog.Dismiss();
  play.Frames(1);
  // Taken one frame after the dismissal; any later movement would show the animation still running
  // behind a closed dialog.
  const float held = chevrons[0]->anchoredPosition.y;
  play.Seconds(0.5f);
  EXPECT_FLOAT_EQ(chevrons[0]->anchoredPosition.y, held);
}

// Going home after a death opens the dialog with the statue's own finger, but not at the top level.
TEST_F(StatueDialog, GoingHomeOpensItWithAFingerBelowTheTopLevel) {
  FingerPresenter* fingers = GameCenter::Instance()->GetUIManager().GetFingerPresenter();
  ASSERT_NE(fingers, nullptr);
  // Level 3 can still be upgraded and gets the finger; 35 is the top, where the dialog opens
  // without it.
  for (const int level : {3, 35}) {
    SCOPED_TRACE(level);
    Level(level);
    StatueInfoDialog::Open(true);
    play.Seconds(0.5f);
    StatueInfoDialog* dialog = DialogManager::GetDialog<StatueInfoDialog>();
    EXPECT_TRUE(dialog->IsShowing());
    EXPECT_EQ(fingers->IsExitFinger(FingerPresenter::GuideType::StatueUpgrade), level < 35);
    dialog->Dismiss();
    play.Seconds(0.5f);
    // Checked for both levels: closing the dialog must also take down the finger it brought.
    EXPECT_FALSE(fingers->IsExitFinger(FingerPresenter::GuideType::StatueUpgrade));
  }
}

}  // namespace
