/*
 * Runs the mimic manager inside a playing game and follows a slot from its stored record to the
 * mimic standing in view. OnEnterView makes or finds the slot's record and, unless the slot is
 * used up or its enemy unknown, places a mimic that PresenterOf then returns. OnExitView takes
 * that mimic away again and returns it to the creature pool. Awake and Save move the records
 * between the manager and the preference store as JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "combat/CreatureContainer.h"
#include "combat/enemy/EnemyModel.h"
#include "data/BuildingInfoModel.h"
#include "data/EnemySO.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "foundation/PlayerPrefs.h"
#include "platform/PreferenceStore.h"
#include "progression/mimic/Mimic.h"
#include "progression/mimic/MimicManager.h"
#include "shell/GameCenter.h"
#include "shell/data/Containers.h"
#include "support/PlayingGame.h"
#include "world/island/IslandLayout.h"
#include "world/loot/LootsManager.h"
#include "world/terrain/TerrainManager.h"

namespace {

class MimicSlots : public ::testing::Test {
 protected:
  // Goes through the running game, which the fixture's playing member starts before a test body
  // begins.
  MimicManager& Mimics() { return GameCenter::Instance()->GetTerrainManager().GetMimicManager(); }
  static BuildingInfoModel Slot(const std::string& id, const std::string& meta) {
    BuildingInfoModel slot;
    slot.InstanceID = id;
    slot.MetaID = meta;
    slot.LoadingType = DynamicLoadingType::Mimic;
    slot.LocationInfo.Position = {4, 0, -10};
    return slot;
  }

  PlayingGame playing;
};

TEST_F(MimicSlots, StoredStatesLoadAsAMapAndTextThatIsNotAMapLoadsAsEmpty) {
  struct Case {
    const char* stored;
    size_t records;
  };
  // The last case must stay last, because the checks after the loop read its records "a" and "b".
  // The others cover valid JSON that is no map and an object cut off in the middle of a value.
  const Case cases[] = {{"", 0},
                        {"null", 0},
                        {"{\"a\": {\"is_opened\": tr", 0},
                        {"[1, 2]", 0},
                        {"{\"a\": {\"is_opened\": true}, \"b\": {\"is_opened\": false}}", 2}};
  for (const Case& c : cases) {
    PlayerPrefs::Store()->SetString(MimicManager::Keys::MIMIC_SAVED_KEY, c.stored);
    Mimics().Awake();
    EXPECT_EQ(Mimics().SaveModelDict().size(), c.records) << c.stored;
  }
  EXPECT_TRUE(Mimics().SaveModelDict().at("a").isOpened);
  EXPECT_FALSE(Mimics().SaveModelDict().at("b").isOpened);
  Mimics().Save();
  // Both sides are compared as parsed JSON, so the order of keys and the spacing of the saved text
  // do not matter.
  EXPECT_EQ(nlohmann::json::parse(PlayerPrefs::Store()->GetString(MimicManager::Keys::MIMIC_SAVED_KEY)),
            nlohmann::json::parse(R"({"a": {"is_opened": true}, "b": {"is_opened": false}})"));
}

// Every mimic slot of the island stands on land, names a defined enemy, and bites as far as
// the player can stand and still reach its open button.
TEST_F(MimicSlots, EveryIslandSlotStandsOnLandWithAnEnemyThatReachesPastItsTrigger) {
  int slots = 0;
  for (const IslandPlacement& placement : IslandLayout::Instance().Placements()) {
    if (placement.kind != DynamicLoadingType::Mimic) continue;
    ++slots;
    const auto ground = IslandLayout::Instance().GroundHeight(placement.position.x, placement.position.z);
    ASSERT_TRUE(ground.has_value()) << placement.metaId;
    EXPECT_NEAR(placement.position.y, *ground, 0.05f) << placement.metaId;
    // A new id for each placement gives it its own record and mimic; with a repeated id the
    // manager would keep the mimic it already shows, and the later placements would go unchecked.
    const std::string id = "slot " + std::to_string(slots);
    Mimics().OnEnterView(Slot(id, placement.metaId));
    Mimic* mimic = Mimics().PresenterOf(id);
    ASSERT_NE(mimic, nullptr) << placement.metaId;
    const auto* trigger = mimic->GetObject().Find("ActiveTrigger")->Get<engine::SphereCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_GE(mimic->AttackRange(), trigger->Radius());
    EXPECT_GT(mimic->AttackInterval(), 0);
    EXPECT_FALSE(mimic->Model()->Loots().empty());
  }
  // The exact count also catches a layout without mimic slots, for which the loop would pass
  // without checking anything.
  EXPECT_EQ(slots, 4);
}

// A slot tied to a stone box names the box before "$" and the enemy after it; once the box is
// open the mimic is gone for good. An enemy nobody defined places nothing.
TEST_F(MimicSlots, ASlotTiedToAnOpenedStoneBoxOrAnUnknownEnemyShowsNoMimic) {
  // The box has to be open before the slot enters view, since entering is what marks the slot's
  // own record as opened.
  GameCenter::Instance()->GetLootsManager().SetStoneBoxOpened("StoneBox_Test");
  Mimics().OnEnterView(Slot("boxed", "StoneBox_Test$Mimic"));
  EXPECT_EQ(Mimics().PresenterOf("boxed"), nullptr);
  EXPECT_TRUE(Mimics().SaveModelDict().at("boxed").isOpened);

  // Text after a second "$" does not become part of the enemy's name: here the box is
  // "StoneBox_Shut", the enemy "Mimic", and "spare" is left out.
  Mimics().OnEnterView(Slot("closed box", "StoneBox_Shut$Mimic$spare"));
  ASSERT_NE(Mimics().PresenterOf("closed box"), nullptr);
  EXPECT_EQ(Mimics().PresenterOf("closed box")->Model()->MetaModel().PrefabName, "Mimic");
  EXPECT_FALSE(Mimics().SaveModelDict().at("closed box").isOpened);

  // The unknown enemy still leaves a record, but an unopened one, so the slot is not counted as
  // used up.
  Mimics().OnEnterView(Slot("nobody", "NoSuchEnemy"));
  EXPECT_EQ(Mimics().PresenterOf("nobody"), nullptr);
  EXPECT_FALSE(Mimics().SaveModelDict().at("nobody").isOpened);
}

// Out of view and back, a wounded mimic keeps its HP, shows once and is pooled once; left alone
// it heals a fifth of its HP each second.
TEST_F(MimicSlots, AWoundedMimicKeepsItsHpOutOfViewAndHealsWhileNobodyIsInReach) {
  const BuildingInfoModel slot = Slot("wounded", "Mimic");
  Mimics().OnEnterView(slot);
  Mimic* mimic = Mimics().PresenterOf("wounded");
  ASSERT_NE(mimic, nullptr);
  const float max = mimic->Model()->MaxHP;
  mimic->ChangeHP(max / 2);
  Mimics().OnExitView(slot);
  // The repeated exit must not pool the same mimic twice, or two slots could later be handed one
  // object.
  Mimics().OnExitView(slot);
  EXPECT_EQ(Mimics().PresenterOf("wounded"), nullptr);
  CreatureContainer& pool = *Containers::Instance()->GetCreatureContainer();
  const size_t pooled = pool.PooledMimicCount();
  EXPECT_GE(pooled, 1u);
  Mimics().OnEnterView(slot);
  Mimics().OnEnterView(slot);
  mimic = Mimics().PresenterOf("wounded");
  ASSERT_NE(mimic, nullptr);
  EXPECT_EQ(pool.PooledMimicCount(), pooled - 1) << "one mimic for the slot, however often it enters";
  EXPECT_FLOAT_EQ(mimic->Model()->HP, max / 2);
  // With a maximum of 100 the HP runs 50, 70, 90. The steps add up to 0.5 + 0.6 = 1.1 s, long
  // enough for the immediate heal and the one a second later, but not for a third.
  playing.Seconds(0.5f);
  EXPECT_FLOAT_EQ(mimic->Model()->HP, max * 0.7f) << "a fifth back at once";
  playing.Seconds(0.6f);
  EXPECT_FLOAT_EQ(mimic->Model()->HP, max * 0.9f) << "and another a second later";
}

}  // namespace
