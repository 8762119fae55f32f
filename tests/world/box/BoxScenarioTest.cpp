/*
 * Plays two kinds of box in the running game: a box is placed, the player teleports beside it, its
 * board appears and a tap opens it. The tests steer through the driver's text commands but read
 * results straight from the components and the package, so both sides must belong to the same
 * game. Time moves by the driver's waits and frames, which makes the order and length of the waits
 * part of each check.
 */
#include <cstdlib>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "foundation/PlayerPrefs.h"
#include "scenarios/DriverFixture.h"
#include "shell/GameCenter.h"
#include "shell/package/PackageManager.h"
#include "world/box/ADResource.h"
#include "world/box/ResourceBillboardPresenter.h"
#include "world/box/StoneBox.h"
#include "world/loot/LootsManager.h"

namespace {

using G = GoodsType;

// The real game with a box set down near the start; the player walks in by teleport.
class Boxes : public DriverFixture {
 protected:
  Boxes() : driver(MakeDriver()) { Run(*driver, "wait 2.5"); }

  // The template must carry T on its root object, as the result of Get is dereferenced unchecked.
  // Two frames pass before the box is handed out.
  template <class T>
  T& Place(const char* templateName, engine::Vec3 at) {
    engine::Object& box = engine::Context::Current().GetAssets().Instantiate(templateName);
    box.SetPosition(at);
    driver->RunFrames(2);
    return *box.Get<T>();
  }
  // A finger on the board's button, through the camera and the hit test.
  void Press(engine::ui::Button& button) {
    // A failed ASSERT leaves this helper only, not the calling test; the tap is then skipped and
    // the checks after it fail as well.
    ASSERT_TRUE(button.GetObject().ActiveInHierarchy());
    Run(*driver, "tap " + button.GetObject().Name());
  }
  int Count(G type) { return GameCenter::Instance()->GetPackageManager().CountForGoodsType(type); }
  void Shot(const std::string& name) {
    // Pictures are written only when the variable names a folder; otherwise the step costs no game
    // time.
    if (const char* folder = std::getenv("BRISKTOR_SHOTS"))
      Run(*driver, "shot " + std::string(folder) + "/" + name);
  }

  std::unique_ptr<drive::Driver> driver;
};

TEST_F(Boxes, AStoneBoxOpensOnceForFreeGivingItsItemAtOnceAndShowingIt) {
  StoneBox& box = Place<StoneBox>("StoneBox", {6, 0, -8});
  Run(*driver, "teleport 6 0 -9.2");
  Run(*driver, "wait 0.3");
  ASSERT_TRUE(box.resourceBillboardPresenter->IsShown());
  Shot("stonebox_board.png");
  Press(*box.resourceBillboardPresenter->openBoxBtn);
  // No wait stands between the tap and this count, so the item must not depend on the dialog that
  // follows.
  EXPECT_EQ(Count(box.goodsType), 1);
  EXPECT_TRUE(box.IsOpened());
  EXPECT_FALSE(box.resourceBillboardPresenter->IsShown());
  Run(*driver, "wait 0.6");
  Shot("stonebox_dialog.png");
  const auto dialogs = Run(*driver, "state")["dialogs"];
  EXPECT_NE(std::find(dialogs.begin(), dialogs.end(), "SpecialLootInfoDialog"), dialogs.end()) << dialogs;
  // Walking out and back in shows nothing: the box stays open.
  Run(*driver, "teleport 12 0 -9");
  Run(*driver, "teleport 6 0 -9.2");
  Run(*driver, "wait 0.3");
  EXPECT_FALSE(box.resourceBillboardPresenter->IsShown());
}

TEST_F(Boxes, TheFirstFieldBoxIsFreeThenEveryOneAsksForAVideoAndAnOpenedOneReturnsAfter120s) {
  ADResource& box = Place<ADResource>("ADResource_Stone", {6, 0, -8});
  Run(*driver, "teleport 6 0 -9.2");
  Run(*driver, "wait 0.3");
  ASSERT_TRUE(box.resourceBillboardPresenter->IsShown());
  EXPECT_TRUE(box.resourceBillboardPresenter->FreeOpening());
  Shot("fieldbox_board.png");
  const int amount = box.Count();
  EXPECT_GT(amount, 0);
  Press(*box.resourceBillboardPresenter->openBoxBtn);
  EXPECT_FALSE(box.IsReady());
  // The goods arrive about a second after the tap: none at 0.9 seconds, the full amount at 1.1.
  Run(*driver, "wait 0.9");
  EXPECT_EQ(Count(G::Stone), 0);
  Run(*driver, "wait 0.2");
  EXPECT_EQ(Count(G::Stone), amount);

  // The waits since opening add up to 0.9 + 0.2 + 118 = 119.1 seconds, just short of the return;
  // one more second makes 120.1.
  Run(*driver, "wait 118");
  EXPECT_FALSE(box.IsReady());
  Run(*driver, "wait 1");
  EXPECT_TRUE(box.IsReady());
  // The player must leave and enter again here before the board is checked for its second, no
  // longer free, offer.
  Run(*driver, "teleport 12 0 -9");
  Run(*driver, "teleport 6 0 -9.2");
  Run(*driver, "wait 0.3");
  EXPECT_TRUE(box.resourceBillboardPresenter->IsShown());
  EXPECT_FALSE(box.resourceBillboardPresenter->FreeOpening());
}

}  // namespace
