/*
 * Checks the weapon tables against each other and against the assets they name. The tests walk the
 * weapon dictionary: the levels of a weapon must be complete and rise in strength, and the Fire
 * events in each ability's clip must point at segments that the ability has. The remaining test
 * covers two small rules of the record itself, which need no tables.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data/WeaponLevelModel.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "shell/data/SOCenter.h"

namespace {

using Type = GameConstant::WeaponType;

class WeaponRecords : public ::testing::Test {
 protected:
  // Members are initialised in this order, so the context exists before the tables are reached
  // through Instance().
  engine::Context ctx{{}, {}};
  const SOCenter& data = SOCenter::Instance();
  const WeaponSoCenter& weapons = data.WeaponSoCenter();
};

TEST_F(WeaponRecords, EveryWeaponHasFourLevelsUnderItsKeyEachStrongerThanTheLast) {
  std::map<std::string, std::set<int>> levels;
  for (const auto& [key, weapon] : weapons.weaponLevelModelDict) {
    EXPECT_EQ(key, weapon.ID + "_" + std::to_string(weapon.Level));
    levels[weapon.ID].insert(weapon.Level);
    // Level 0 asks for a level of -1, such as Sword_-1, gets null and is not compared. A gap
    // between levels is skipped here too; the level sets below catch it.
    if (const WeaponLevelModel* lower =
            weapons.GetWeaponModel(weapon.ID + "_" + std::to_string(weapon.Level - 1))) {
      EXPECT_GT(weapon.BaseDamage, lower->BaseDamage) << key;
      // Speed may stay the same from one level to the next, while damage and combat value must
      // rise.
      EXPECT_GE(weapon.BaseAttackSpeed, lower->BaseAttackSpeed) << key;
      EXPECT_GT(weapon.CombatValue, lower->CombatValue) << key;
      EXPECT_NE(weapon.Prefab, lower->Prefab) << key << " looks like the level below";
    }
  }
  for (const auto& [id, owned] : levels)
    EXPECT_EQ(owned, (id == "Empty" ? std::set<int>{0} : std::set<int>{0, 1, 2, 3})) << id;
  // The loop above judges only the IDs it finds, so a weapon missing altogether would pass without
  // this list.
  for (const char* id : {"Sword", "Spear", "Hammer", "Bow", "Crossbow", "Gun", "Ax"})
    EXPECT_TRUE(levels.count(id)) << id;
  EXPECT_EQ(weapons.GetWeaponModel("Spear_4"), nullptr);
  EXPECT_NE(weapons.GetWeaponModel("Bow_1"), nullptr);

  const WeaponLevelModel* empty = weapons.GetWeaponModel("Empty_0");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->WeaponType, Type::Unarmed);
  EXPECT_TRUE(empty->Prefab.empty());
  EXPECT_TRUE(empty->MasterStrokeAbility.SkillSegments.empty());
}

TEST_F(WeaponRecords, EachWeaponHasATemplateANormalAttackAndAMasterStrokeWhoseClipsFireIntoThem) {
  engine::Assets& assets = ctx.GetAssets();
  for (const auto& [key, weapon] : weapons.weaponLevelModelDict) {
    if (weapon.WeaponType != Type::Unarmed) {
      // Prefab is a key and not a file name: the table turns it into the name looked for under
      // templates/.
      const std::string* prefab = data.PrefabSoCenter().GetWeaponPrefab(weapon.Prefab);
      ASSERT_NE(prefab, nullptr) << key;
      EXPECT_TRUE(assets.Exists("templates/" + *prefab)) << key;
      EXPECT_FALSE(weapon.MasterStrokeAbility.SkillSegments.empty()) << key;
    }
    EXPECT_GT(weapon.NormalAttackAbility.Range, 0) << key;
    EXPECT_NE(data.PrefabSoCenter().GetAnimationLength(weapon.NormalAttackAbility.AnimationName), 1.0f)
        << key;
    // The string beside each ability is the prefix that the Fire events in its clip must carry.
    const std::pair<const SkillAbility*, const char*> abilities[] = {{&weapon.NormalAttackAbility, "0"},
                                                                     {&weapon.MasterStrokeAbility, "1"}};
    for (const auto& [ability, type] : abilities) {
      if (ability->SkillSegments.empty()) continue;
      const std::string clip = "animations/" + ability->AnimationName;
      ASSERT_TRUE(assets.Exists(clip)) << key << " " << clip;
      int fires = 0;
      for (const auto& event : assets.Load(clip).at("events")) {
        if (event.at("name") != "Fire") continue;
        const std::string text = event.at("text");
        // The text is the ability's prefix, an underscore and a segment index from 0: 1_2 belongs
        // to a master stroke and needs at least three segments.
        const size_t cut = text.find('_');
        ASSERT_NE(cut, std::string::npos) << clip;
        EXPECT_EQ(text.substr(0, cut), type) << clip;
        EXPECT_LT(std::stoul(text.substr(cut + 1)), ability->SkillSegments.size()) << clip;
        ++fires;
      }
      EXPECT_GT(fires, 0) << clip << " never lands a blow";
    }
  }
}

TEST(WeaponLevelModel, MeleeAndMotionIndex) {
  const std::pair<Type, bool> melee[] = {{Type::Unarmed, true}, {Type::Sword, true}, {Type::Spear, true},
                                         {Type::Hammer, true},  {Type::Bow, false},  {Type::Crossbow, false},
                                         {Type::Gun, false},    {Type::Ax, false}};
  for (const auto& [type, isMelee] : melee) {
    WeaponLevelModel weapon;
    weapon.WeaponType = type;
    EXPECT_EQ(weapon.IsMelee(), isMelee) << static_cast<int>(type);
  }
  // The index follows the level up to 3 and stays there, so level 7 gives 3.
  const std::pair<int, int> motion[] = {{0, 0}, {2, 2}, {3, 3}, {7, 3}};
  for (const auto& [level, index] : motion) EXPECT_EQ(WeaponLevelModel::GetMotionIndex(level), index);
}

}  // namespace
