/*
 * Checks what the creature manager keeps in the preference store from one launch to the next. A
 * launch is an engine context built over a store, and the manager is fetched through GameCenter
 * once that context exists. Two contexts in turn over one store make a relaunch.
 */
#include "combat/CreatureManager.h"

#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/scene/World.h"
#include "platform/MemoryPreferenceStore.h"
#include "shell/GameCenter.h"
#include "support/StoredDevice.h"

namespace {

using Career = GameConstant::CareerType;
using Weapon = GameConstant::WeaponType;

using testing_support::WithStore;

TEST(CreatureManagerSaves, TheWeaponChosenPerCareerAndTheCareerSurviveARelaunch) {
  platform::MemoryPreferenceStore store;
  {
    // The first launch lives in this block, so its context is gone before the second is built, and
    // only the store carries over.
    engine::Context ctx(WithStore(store), {});
    GameConstant::RegisterLayers(ctx.GetWorld());
    CreatureManager& manager = GameCenter::Instance()->GetCreatureManager();
    EXPECT_EQ(CreatureManager::StoredCareer(), Career::None) << "a new player";
    manager.SavedPlayerWeaponForCareer().Set(Career::Warrior, Weapon::Spear);
    manager.SavedPlayerWeaponForCareer().Set(Career::Hunter, Weapon::Crossbow);
    manager.Save();
  }
  engine::Context ctx(WithStore(store), {});
  GameConstant::RegisterLayers(ctx.GetWorld());
  const auto& weapons = GameCenter::Instance()->GetCreatureManager().SavedPlayerWeaponForCareer();
  ASSERT_EQ(weapons.Size(), 2u);
  EXPECT_EQ(*weapons.Find(Career::Warrior), Weapon::Spear);
  EXPECT_EQ(*weapons.Find(Career::Hunter), Weapon::Crossbow);
  // Only weapons were set above, so storing them must not store a career as well.
  EXPECT_EQ(CreatureManager::StoredCareer(), Career::None);
}

TEST(CreatureManagerSaves, UnreadableStoredValuesCountAsAbsent) {
  platform::MemoryPreferenceStore store;
  // Written before the context exists, so the manager meets them on its first read. One value
  // breaks as JSON; the other is sound text that names no career.
  store.SetString(CreatureManager::Keys::PLAYER_WEAPON_FOR_EACH_CAREER, "{not json");
  store.SetString(CreatureManager::Keys::PLAYER_CAREER, "Pirate");
  engine::Context ctx(WithStore(store), {});
  GameConstant::RegisterLayers(ctx.GetWorld());
  EXPECT_TRUE(GameCenter::Instance()->GetCreatureManager().SavedPlayerWeaponForCareer().Empty());
  EXPECT_EQ(CreatureManager::StoredCareer(), Career::None);
}

}  // namespace
