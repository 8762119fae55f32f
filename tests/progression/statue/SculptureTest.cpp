/*
 * Checks sculptures in a running game, from hidden preview to built model, with the info board and
 * the bonuses they give the player. Level writes the unlocked level into the shared building data
 * and refreshes the presenter, and the tests then read the outcome from the scene objects, the
 * board's text or the player's stats.
 */
#include <string>

#include <gtest/gtest.h>

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "data/ConstructionItemModel.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "foundation/localization/I18N.h"
#include "progression/statue/SculptureBillboardPresenter.h"
#include "progression/statue/SculpturePresenter.h"
#include "shell/GameCenter.h"
#include "shell/data/SOCenter.h"
#include "shell/data/WeaponSoCenter.h"
#include "support/PlayingGame.h"
#include "world/construction/ConstructionManager.h"

namespace {

struct Sculptures : ::testing::Test {
  static ConstructionManager& Manager() { return GameCenter::Instance()->GetConstructionManager(); }
  static void Level(const std::string& id, int level) {
    // The id must exist in the table, since the result of Find is used unchecked. The refresh has
    // to follow the write, as it brings the presenter in line with the new level.
    SOCenter::Writable()
        .ConstructionBuildingSoCenter()
        .ConstructionItemModelDict.Find(id)
        ->RestrictionModel->UnlockedLevel = level;
    Manager().RefreshConsPresenter(id);
  }
  static SculpturePresenter& Sculpture(const std::string& id) {
    // Works only for ids whose presenter is a SculpturePresenter; for others the cast gives null,
    // which is dereferenced here.
    return *dynamic_cast<SculpturePresenter*>(Manager().GetConstructionPresenter(id));
  }
  // Looked up anew on each call, so a check after a refresh sees the current model even if the
  // refresh replaced it.
  static engine::Object& Model(const std::string& id) { return *Sculpture(id).CurConstructionObj(); }
  static engine::MeshLook Look(const std::string& id) { return Model(id).Get<engine::MeshRenderer>()->look; }
  static PlayerPresenter& Player() { return *CurrentPlayer(); }

  PlayingGame play;
};

TEST_F(Sculptures, WaitHiddenAsAPreviewAndStandSolidOnceBuilt) {
  const std::string id = "TreeSculpture";
  EXPECT_FALSE(Model(id).ActiveSelf()) << "hidden before any relic is dug";
  // Enabling the display makes the model translucent but does not show it; it appears only while
  // the player's contact is reported.
  EXPECT_TRUE(Manager().TryChangeDisplayEnable(id));
  EXPECT_FALSE(Model(id).ActiveSelf());
  EXPECT_EQ(Look(id), engine::MeshLook::Translucent);
  Sculpture(id).ReportPreviewContact(true);
  EXPECT_TRUE(Model(id).ActiveSelf());
  EXPECT_EQ(Look(id), engine::MeshLook::Translucent);
  // A preview must not block the player, so its collider stays off until the sculpture is built.
  EXPECT_FALSE(Model(id).Get<engine::Collider>()->Enabled());

  Level(id, 1);
  EXPECT_TRUE(Model(id).ActiveSelf());
  EXPECT_EQ(Look(id), engine::MeshLook::Normal);
  EXPECT_TRUE(Model(id).Get<engine::Collider>()->Enabled());
}

TEST_F(Sculptures, ABuiltSculpturesBoardNamesItsOwnBonusWhileThePlayerStandsThere) {
  for (const char* id : {"AttackSculpture", "TreeSculpture", "MovementSpeedSculpture"}) {
    SCOPED_TRACE(id);
    Level(id, 1);
    SculptureBillboardPresenter& board = *Sculpture(id).Billboard();
    Sculpture(id).OnPlayerEnterInfoTrigger();
    EXPECT_TRUE(board.IsBillboardVisible());
    const std::string hint = board.GetObject().Find("Panel/Hint")->Get<engine::ui::Text>()->text;
    EXPECT_FALSE(hint.empty());
    Sculpture(id).OnPlayerExitInfoTrigger();
    EXPECT_FALSE(board.IsBillboardVisible());
    // The board belongs to one sculpture, so showing it under a foreign id must not swap its hint.
    board.SetBillboardVisible(true, "Statue");
    EXPECT_EQ(board.GetObject().Find("Panel/Hint")->Get<engine::ui::Text>()->text, hint)
        << "another id keeps it";
  }
  // Relies on the loop above having filled the board. Comparing with the localized text ties the
  // hint to this sculpture, where the loop only proves it is not empty.
  EXPECT_EQ(
      Sculpture("AttackSculpture").Billboard()->GetObject().Find("Panel/Hint")->Get<engine::ui::Text>()->text,
      I18N::Text("attack_sculpture_key"));
}

TEST_F(Sculptures, TheAttackAndSpeedSculpturesStrengthenThePlayer) {
  Player().ChangeWeapon(SOCenter::Instance().WeaponSoCenter().GetWeaponModel("Sword_0"));
  const float damage = Player().BaseDamage();
  const float speed = Player().MovementSpeed();
  // With a base damage of 0 the factor below would hold whether or not the bonus worked.
  ASSERT_GT(damage, 0);
  Level("AttackSculpture", 1);
  Level("MovementSpeedSculpture", 1);
  // Damage grows by a factor and speed by a fixed amount: 100 damage would become 105, and a speed
  // of 4 would become 4.5.
  EXPECT_FLOAT_EQ(Player().BaseDamage(), damage * 1.05f);
  EXPECT_FLOAT_EQ(Player().MovementSpeed(), speed + 0.5f);
}

}  // namespace
