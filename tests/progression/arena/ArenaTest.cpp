/*
 * Tests arenas at two levels: how the manager reads and writes its finished flags as stored JSON,
 * and how a placed arena spawns, drops and clears its enemies as the hero comes and goes. The
 * fixture lays flat ground at the real site of Arena_1, and the tests teleport the hero and then
 * run frames, in which the arena reacts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "combat/EnemyFixture.h"
#include "combat/enemy/EnemyModel.h"
#include "data/ArenaInfoSo.h"
#include "data/EnemySO.h"
#include "engine/assets/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "platform/MemoryPreferenceStore.h"
#include "progression/arena/ArenaManager.h"
#include "progression/arena/ArenaPresenter.h"
#include "progression/arena/BossComingDialog.h"
#include "shell/data/SOCenter.h"
#include "shell/dialog/DialogManager.h"
#include "support/StoredDevice.h"
#include "world/island/IslandLayout.h"

namespace {

using testing_support::EnemyFixture;
using testing_support::WithStore;

nlohmann::json Stored(const platform::MemoryPreferenceStore& store) {
  return nlohmann::json::parse(store.GetString(ArenaManager::Keys::ARENA_SAVED_KEY));
}

TEST(ArenaSaves, StoredTextThatIsNoMapCountsAsNothingStoredAndSaveWritesEveryDefinedArena) {
  struct Case {
    const char* stored;
    bool arena1Finished;
  };
  // The rows are: nothing stored, JSON null, text that does not parse, an entry for an undefined
  // arena beside a good one, a flag of the wrong type, and an entry that is no object. Just the
  // fourth has a true boolean under a defined arena, so Arena_1 counts as finished there alone.
  const Case cases[] = {
      {nullptr, false},
      {"null", false},
      {"[broken", false},
      {R"({"Arena_1":{"is_finished":true},"Gone":{"is_finished":true}})", true},
      {R"({"Arena_1":{"is_finished":"yes"}})", false},
      {R"({"Arena_1":true})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(nothing)");
    platform::MemoryPreferenceStore store;
    if (c.stored) store.SetString(ArenaManager::Keys::ARENA_SAVED_KEY, c.stored);
    engine::Context ctx(WithStore(store), {});
    ArenaManager& arenas = GameCenter::Instance()->GetArenaManager();
    EXPECT_EQ(arenas.IsArenaFinished("Arena_1"), c.arena1Finished);
    EXPECT_FALSE(arenas.IsArenaFinished("Arena_2"));
    EXPECT_FALSE(arenas.IsArenaFinished("Gone"));
    EXPECT_EQ(arenas.GetModel("Gone"), nullptr);
    EXPECT_EQ(arenas.GetArenaPos("Arena_1"), engine::Vec3(0)) << "no arena object yet";
    arenas.Save();
    const nlohmann::json saved = Stored(store);
    // The sizes match, so Gone is dropped on saving and arenas without a stored entry are written
    // as unfinished.
    ASSERT_EQ(saved.size(), SOCenter::Instance().ArenaSoCenter().ArenaInfoSoDict.Size());
    EXPECT_EQ(saved["Arena_1"], nlohmann::json({{"is_finished", c.arena1Finished}}));
    EXPECT_EQ(saved["Arena_3"]["is_finished"], false);
  }
}

// The real island's first arena over a flat ground, its object made as the scene makes it.
class Arena : public EnemyFixture {
 protected:
  Arena() {
    engine::Object& ground = ctx.GetWorld().Create("ArenaGround");
    ground.SetLayer(ctx.GetWorld().LayerIndex(GameConstant::Layer::GROUND));
    // The box is 1 high and centred 0.5 below the site, so its top lies at the site's own height.
    ground.SetPosition(Site().position - engine::Vec3(0, 0.5f, 0));
    ground.Add<engine::BoxCollider>().SetSize({60, 1, 60});
  }
  static const IslandSite& Site() { return IslandLayout::Instance().Site("Arena_1"); }
  // The island's arenas as the scene places them; the first.
  ArenaPresenter& MakeArena() {
    engine::Object& arenas = ctx.GetAssets().Instantiate("Arenas");
    Step();
    return *arenas.Find("Arena_1")->Get<ArenaPresenter>();
  }
  ArenaManager& Arenas() { return GameCenter::Instance()->GetArenaManager(); }
  // Becomes null once the arena is cleared, so look it up afresh and do not hold on to the
  // pointer.
  EnemyArea* Area() { return manager->GetEnemyArea("Arena_1"); }
  // Far from the arena, then to `metres` from its middle, towards its gate.
  void StandAt(float metres) {
    // The way the yaw faces on the ground: 0 gives +z and 90 gives +x.
    const engine::Vec3 front(std::sin(glm::radians(Site().yaw)), 0, std::cos(glm::radians(Site().yaw)));
    Player().Teleport(Site().position + front * metres);
    Run(0.2f);
  }
  void GoFarAway() {
    Player().Teleport({0, 0, -8});
    Run(0.5f);
  }
};

TEST_F(Arena, ItsBossAndEscortStandOnceWhenNearAndComeBackWholeAfterTheHeroWentAway) {
  ArenaPresenter& arena = MakeArena();
  EXPECT_EQ(Arenas().GetArenaPos("Arena_1"), arena.GetObject().Position());
  EXPECT_NEAR(arena.GetObject().Position().x, 58, 1e-3);
  ASSERT_NE(Area(), nullptr);
  EXPECT_TRUE(Area()->Enemies().empty());
  // Before anything has spawned, the first planned location stands in for the first enemy; below,
  // the position comes from the enemy itself.
  EXPECT_EQ(arena.GetFirstEnemyPos(), Area()->enemyLocationInfos().front().Position);
  StandAt(18);
  ASSERT_EQ(Area()->Enemies().size(), 5u);
  EXPECT_EQ(Area()->Enemies().front()->Model()->MetaModel().PrefabName, "Boss_BoarKing");
  EXPECT_EQ(arena.GetFirstEnemyPos(), Area()->Enemies().front()->GetObject().Position());
  arena.ForceCreateEnemies();
  StandAt(16);
  EXPECT_EQ(Area()->Enemies().size(), 5u) << "spawned once";
  Kill(*Area()->Enemies().back());
  // With one enemy dead and the boss hurt, five enemies and full health on the return prove a new
  // group, not the old one.
  Area()->Enemies().front()->BeHit(100, DamageSource(nullptr, {}, 1, 1, ""));
  // A dead enemy stays in the list until its destroy time has passed; the half second is slack.
  Run(Enemy::kDestroySelfTime + 0.5f);
  EXPECT_EQ(Area()->Enemies().size(), 4u);
  GoFarAway();
  EXPECT_TRUE(Area()->Enemies().empty());
  EXPECT_FALSE(Arenas().IsArenaFinished("Arena_1"));
  StandAt(18);
  ASSERT_EQ(Area()->Enemies().size(), 5u);
  EXPECT_EQ(Area()->Enemies().front()->Model()->HP, Area()->Enemies().front()->Model()->MaxHP);
}

TEST_F(Arena, WalkingInStartsTheHuntWithoutTheTrialsWarningAndTheLastKillClearsItForGood) {
  MakeArena();
  StandAt(18);
  StandAt(4);
  EXPECT_TRUE(Player().IsInArena());
  EXPECT_FALSE(DialogManager::IsDialogShowing<BossComingDialog>()) << "the warning is the trial's";
  for (Enemy* enemy : std::vector<Enemy*>(Area()->Enemies()))
    EXPECT_TRUE(enemy->Target() || enemy->IsStartFindPlayer()) << "they hunt the hero";
  // The area is looked up on each pass, because the last kill takes it away together with its
  // list.
  while (Area() && !Area()->Enemies().empty()) {
    Kill(*Area()->Enemies().front());
    Run(Enemy::kDestroySelfTime + 0.1f);
  }
  EXPECT_TRUE(Arenas().IsArenaFinished("Arena_1"));
  EXPECT_EQ(Area(), nullptr);
  EXPECT_FALSE(Player().IsInArena());
  GoFarAway();
  StandAt(4);
  EXPECT_EQ(manager->AllEnemies().size(), 0u) << "nothing comes back in this run";
}

TEST_F(Arena, AClearedArenaStandsEmptyFromItsFirstFrame) {
  // Set before the arena's object is made, so the object meets a finished arena from the start, as
  // after loading a save.
  Arenas().GetModel("Arena_1")->ArenaSaveModel.IsFinished = true;
  ArenaPresenter& arena = MakeArena();
  EXPECT_EQ(Area(), nullptr);
  EXPECT_EQ(Arenas().GetArenaPos("Arena_1"), arena.GetObject().Position());
  StandAt(4);
  EXPECT_TRUE(manager->AllEnemies().empty());
  EXPECT_FALSE(Player().IsInArena());
  EXPECT_FALSE(DialogManager::IsDialogShowing<BossComingDialog>());
}

TEST_F(Arena, ASecondArenaUnderTheSameIdIsRefused) {
  ArenaPresenter& first = MakeArena();
  ArenaPresenter& second = MakeArena();
  EXPECT_EQ(Arenas().ArenaDict.Find("Arena_1")->Get(), &first);
  // The refused arena gets no model, and the dictionary still points to the first.
  EXPECT_EQ(second.Model(), nullptr);
}

}  // namespace
