/*
 * Builds towers from the island's real definitions on flat ground and plays their fights by moving
 * the hero and running game time. Standing inside the trigger leads from preparing to fighting,
 * and leaving the circle starts a countdown to giving up. Further tests cover the manager's
 * answers, the tower quests, the authored tower data and the saved progress. The fight tests share
 * the fixture's enemy manager, whose areas are looked up by tower id.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/EnemyFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "platform/MemoryPreferenceStore.h"
#include "progression/quest/QuestsManager.h"
#include "progression/tower/Tower.h"
#include "progression/tower/TowerManager.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"
#include "shell/hud/SpriteManager.h"
#include "world/island/IslandEnemyLocations.h"
#include "world/island/IslandLayout.h"

namespace {

using testing_support::EnemyFixture;

// The island's first tower (its real definition: 60 s, from 13 m, three caves) over flat ground.
class Towers : public EnemyFixture {
 protected:
  // The areas have to be registered before a test asks for one by tower id.
  Towers() { manager->RegisterEnemyAreas(); }

  Tower& MakeTower(const std::string& id) {
    const engine::Vec3 site = IslandLayout::Instance().Site(id).position;
    const float height = IslandLayout::Instance().GroundHeight(site.x, site.z).value_or(0);
    engine::Object& ground = ctx.GetWorld().Create(id + "Ground");
    ground.SetLayer(ctx.GetWorld().LayerIndex(GameConstant::Layer::GROUND));
    // The box is 1 high and set half of that below the site, so its top lies exactly at ground
    // height.
    ground.SetPosition({site.x, height - 0.5f, site.z});
    ground.Add<engine::BoxCollider>().SetSize({60, 1, 60});
    engine::Object& object = ctx.GetWorld().Create(id);
    // Kept inactive until the id, ring and caves are set, so that activation finds a complete
    // tower.
    object.SetActive(false);
    auto& trigger = object.Add<engine::SphereCollider>();
    trigger.SetTrigger(true);
    trigger.SetRadius(4.5f);
    engine::Object& ring = object.CreateChild("Ring");
    std::vector<engine::Handle<engine::Object>> mouths;
    for (int i = 0; i < 3; ++i) mouths.emplace_back(&object.CreateChild("Cave").CreateChild("Mouth"));
    auto& tower = object.Add<Tower>();
    tower.ID = id;
    tower.rangeObj = &ring;
    tower.enemyCaveList = mouths;
    object.SetActive(true);
    Step();
    return tower;
  }

  // South is negative z. The step afterwards lets the game notice the jump: with a trigger radius
  // of 4.5, 3 is inside and 12 outside.
  void StandAt(const Tower& tower, float southOfIt) {
    Player().Teleport(tower.GetObject().Position() - engine::Vec3(0, 0, southOfIt));
    Step();
  }
  // Plays on for the seconds, every enemy of the tower falling as it comes and the hero kept alive.
  void Defend(const Tower& tower, float seconds, bool heal = true) {
    // Time runs in quarter seconds and a length is rounded up to whole steps: 29.9 plays 120 of
    // them, 30 seconds in all.
    for (float t = 0; t < seconds; t += 0.25f) {
      if (EnemyArea* area = manager->GetEnemyArea(tower.ID))
        for (Enemy* enemy : std::vector<Enemy*>(area->Enemies()))
          if (enemy->IsAlive()) Kill(*enemy);
      if (heal) Player().Model()->HP = Player().Model()->MaxHP;
      Run(0.25f);
    }
  }
  // The ring's scale is its diameter, hence the half.
  float RingRadius(const Tower& tower) const { return tower.rangeObj->LocalScale().x / 2; }
};

TEST_F(Towers, LeavingTheTriggerBeforeThreeSecondsStartsNothing) {
  Tower& tower = MakeTower("Tower_1");
  StandAt(tower, 3);
  Run(1);
  EXPECT_TRUE(tower.IsPreparing());
  EXPECT_FLOAT_EQ(RingRadius(tower), 4.5f) << "the ring shows the trigger";
  EXPECT_NEAR(tower.PrepareCountDown(), 2.f, 0.05f);
  StandAt(tower, 12);
  // Longer than the 2 seconds that were left, so a countdown still running would have started the
  // fight by now.
  Run(4);
  EXPECT_FALSE(tower.IsPreparing());
  EXPECT_FALSE(tower.IsFighting());
  EXPECT_FLOAT_EQ(RingRadius(tower), 0.f);
  EXPECT_TRUE(manager->GetEnemyArea("Tower_1")->Enemies().empty());
}

TEST_F(Towers, TheCircleShrinksWithTheTimeSpentInsideAndCavesSendEnemies) {
  Tower& tower = MakeTower("Tower_1");
  StandAt(tower, 3);
  // Three seconds of preparing and a little more, so the fight has just begun.
  Run(3.6f);
  ASSERT_TRUE(tower.IsFighting());
  EXPECT_TRUE(GameCenter::Instance()->GetTowerManager().IsInTowerFighting());
  EXPECT_EQ(GameCenter::Instance()->GetTowerManager().TowerFightingID(), "Tower_1");
  EXPECT_EQ(manager->GetEnemyArea("Tower_1")->Enemies().size(), 3u)
      << "each cave's first enemy comes at once";
  Defend(tower, 30 - 0.1f);
  // Half the 60 s: radius 10 + (1 - 0.5) x (13 - 10).
  EXPECT_NEAR(tower.CurrentProgress(), 0.5f, 0.01f);
  EXPECT_NEAR(tower.CurrentDistance(), 11.5f, 0.05f);
  EXPECT_NEAR(RingRadius(tower), tower.CurrentDistance(), 0.05f);
  // The 0.3 burst of the first cave started once, and ran its three.
  EXPECT_FLOAT_EQ(tower.PortalModels()[0].LastCriticalTimeGenerateEnemyProgress, 0.3f);
  // The burst's entries are used up as it spawns; an empty list means none is still waiting.
  EXPECT_TRUE(tower.PortalModels()[0].CriticalTimeGenerateEnemyModels.empty());
}

TEST_F(Towers, AGiveUpClearsTheFightButPassedBurstsStayPassed) {
  Tower& tower = MakeTower("Tower_1");
  StandAt(tower, 3);
  Run(3.6f);
  Defend(tower, 20);
  ASSERT_GT(tower.CurrentProgress(), 0.3f);
  // Outside the 13 m the circle starts from, so the alert countdown runs.
  StandAt(tower, 16);
  Run(1);
  EXPECT_NEAR(tower.AlertCountDown(), 5.f, 0.05f);
  // Lying dead outside, the countdown stands still.
  Player().Model()->HP = 0;
  // Healing is off here, or the first step would bring the hero back to life. Eight seconds exceed
  // the 5 left, so a countdown that still ran would end the fight.
  Defend(tower, 8, false);
  EXPECT_TRUE(tower.IsFighting());
  EXPECT_NEAR(tower.AlertCountDown(), 5.f, 0.05f);
  Player().Model()->HP = Player().Model()->MaxHP;
  // Just over the 5 seconds left, now that the hero is alive again and still outside.
  Defend(tower, 5.25f);
  EXPECT_FALSE(tower.IsFighting());
  EXPECT_FLOAT_EQ(tower.CurrentProgress(), 0.f);
  EXPECT_FLOAT_EQ(RingRadius(tower), 0.f);
  EXPECT_TRUE(manager->GetEnemyArea("Tower_1")->Enemies().empty());
  // A second go from progress 0: the passed 0.3 burst does not come again.
  StandAt(tower, 3);
  Run(3.6f);
  ASSERT_TRUE(tower.IsFighting());
  Defend(tower, 20);
  // Progress has passed 0.3 a second time, yet the mark is unchanged and no burst is queued.
  EXPECT_FLOAT_EQ(tower.PortalModels()[0].LastCriticalTimeGenerateEnemyProgress, 0.3f);
  EXPECT_TRUE(tower.PortalModels()[0].CriticalTimeGenerateEnemyModels.empty());
}

TEST_F(Towers, TheManagerAnswersForTheFirstFightingTowerInRegistrationOrder) {
  Tower& first = MakeTower("Tower_1");
  Tower& second = MakeTower("Tower_2");
  TowerManager& towers = GameCenter::Instance()->GetTowerManager();
  EXPECT_EQ(towers.CurrentFightingTower(), nullptr);
  EXPECT_EQ(towers.TowerFightingID(), std::nullopt);
  EXPECT_FALSE(towers.IsInTowerFighting());
  // Only the second tower fights, so the manager must pass over the first, which was registered
  // earlier.
  StandAt(second, 3);
  Run(3.6f);
  EXPECT_EQ(towers.CurrentFightingTower(), &second);
  EXPECT_EQ(towers.TowerFightingID(), "Tower_2");
  EXPECT_EQ(towers.GetTowerPos("Tower_1"), first.GetObject().Position());
  // An unknown id yields the zero vector rather than an error.
  EXPECT_EQ(towers.GetTowerPos("Tower_9"), engine::Vec3(0));
}

TEST_F(Towers, TowerQuestsCountTheVisitAndTheWinAndLeadToTheDoor) {
  Tower& tower = MakeTower("Tower_1");
  // Builds a quest item that is about Tower_1 and is finished by a count of one.
  const auto quest = [](QuestType type) {
    QuestMetaModel row;
    row.QuestID = "t";
    row.QuestType = type;
    row.QuestParam = "Tower_1";
    row.EntryQuestFinishParam = 1;
    return QuestsManager::GenerateQuestItemModel("t", row, true);
  };
  const auto explore = quest(QuestType::ExploreTowerCamp);
  const auto clear = quest(QuestType::ClearTowerCamp);
  StandAt(tower, 12);
  EXPECT_EQ(explore->CurrentFinishCount(), 0);
  EXPECT_EQ(clear->CurrentFinishCount(), 0);
  const auto [target, portal] = explore->LeadPosition();
  ASSERT_TRUE(target);
  // The lead points 3 m south of the tower's centre, not at the centre itself.
  EXPECT_EQ(target->first, tower.GetObject().Position() + engine::Vec3(0, 0, -3));
  StandAt(tower, 2.9f);
  EXPECT_EQ(explore->CurrentFinishCount(), 1) << "within 3 m";
  EXPECT_EQ(clear->CurrentFinishCount(), 0);
  GameCenter::Instance()->GetTowerManager().SetTowerFinished("Tower_1", true);
  StandAt(tower, 12);
  // The hero has left again, so this shows that a visit stays counted.
  EXPECT_EQ(explore->CurrentFinishCount(), 1);
  EXPECT_EQ(clear->CurrentFinishCount(), 1);
}

TEST_F(Towers, EveryTowerSiteHasADefinitionItsCavesAndItsGroundCanPlay) {
  int towers = 0;
  for (const IslandSite& site : IslandLayout::Instance().Sites()) {
    if (!site.name.starts_with("Tower_")) continue;
    SCOPED_TRACE(site.name);
    ++towers;
    const TowerInfoSo* info = SOCenter::Instance().TowerSoCenter().GetTowerInfo(site.name, 1);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->TowerID, site.name);
    EXPECT_GT(info->StartRadius, Tower::MIN_DISTANCE);
    EXPECT_LE(info->StartRadius + 2, site.radius) << "the caves stand outside the circle";
    EXPECT_GT(info->ShrinkDuration, 0);
    ASSERT_NE(manager->GetEnemyArea(site.name), nullptr);
    ASSERT_NE(info->CompleteLoots.Find(GoodsType::Coin), nullptr);
    for (const std::string& icon : info->CompleteEnemyConfigs)
      EXPECT_NE(SpriteManager::Instance().GetEnemyIcon(icon), nullptr) << icon;
    ASSERT_FALSE(info->PortalEnemyConfigDict.Empty());
    for (const auto& [label, portal] : info->PortalEnemyConfigDict) {
      SCOPED_TRACE(label);
      EXPECT_GE(portal.PortalIndex, 0);
      EXPECT_LT(portal.PortalIndex, IslandEnemyLocations::kTowerCaveCount);
      EXPECT_FALSE(portal.PeriodGenerateEnemyConfigs.Empty());
      // Both tables follow the same rules, but only the periodic one must have entries; a portal
      // without bursts is fine.
      for (const auto* table :
           {&portal.PeriodGenerateEnemyConfigs, &portal.CriticalTimeGenerateEnemyConfigs}) {
        // Starts below zero so that a first threshold of 0 is accepted.
        float last = -1;
        for (const auto& [threshold, entry] : *table) {
          EXPECT_GT(threshold, last) << "thresholds ascend";
          EXPECT_LE(threshold, 1.f);
          last = threshold;
          EXPECT_FALSE(entry.EnemyConfigs.empty());
          for (const SingleEnemyConfig& enemy : entry.EnemyConfigs)
            EXPECT_NE(SOCenter::Instance().CreatureSOCenter().GetEnemyMetaModel(enemy.CreatureID), nullptr)
                << enemy.CreatureID;
        }
      }
    }
  }
  // Sites of other kinds are skipped, so without this the test would pass on a layout with no
  // towers.
  EXPECT_GE(towers, 2);
}

// The platform keeps only a pointer, so the store must outlive each context made from it.
platform::Platform WithStore(platform::MemoryPreferenceStore& store) {
  platform::Platform device;
  device.preferences = &store;
  return device;
}

TEST(TowerManagerSaves, OnlyCompletedTowersAreStoredAndUnreadableTextCountsAsNone) {
  platform::MemoryPreferenceStore store;
  {
    engine::Context ctx(WithStore(store), {});
    TowerManager towers;
    towers.Awake();
    EXPECT_FALSE(towers.IsTowerFinished("Tower_1"));
    towers.Save();
    // Asking about Tower_1 above must not leave an entry behind in the save.
    EXPECT_EQ(store.GetString(TowerManager::Keys::TOWER_SAVED_KEY, ""), "{}");
    towers.SetTowerFinished("Tower_2", true);
    towers.Save();
  }
  EXPECT_EQ(store.GetString(TowerManager::Keys::TOWER_SAVED_KEY, ""), R"({"Tower_2":{"is_finished":true}})");
  // The first manager and context ended with the block, so what this one knows can come only from
  // the store.
  engine::Context ctx(WithStore(store), {});
  TowerManager towers;
  towers.Awake();
  EXPECT_TRUE(towers.IsTowerFinished("Tower_2"));
  EXPECT_FALSE(towers.IsTowerFinished("Tower_1"));
  // Valid JSON of the wrong kind and broken text alike. The same manager held Tower_2 as finished,
  // so each reload must also drop what was loaded before.
  for (const char* junk : {"null", "{not json", "[1,2]"}) {
    store.SetString(TowerManager::Keys::TOWER_SAVED_KEY, junk);
    towers.Awake();
    EXPECT_FALSE(towers.IsTowerFinished("Tower_2")) << junk;
  }
}

}  // namespace
