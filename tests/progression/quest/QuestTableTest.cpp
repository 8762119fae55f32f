/*
 * Checks the shipped quest table for rows that would leave the player stuck. The fixture copies
 * the rows in table order, and a row's index serves as its time in the quest chain. Some tests pin
 * ids and kinds to positions or look up the things a row names in the game's data. Others walk the
 * chain from start to end, keeping a ledger of goods, houses and weapons, or compare a row's index
 * with that of the row that opens its place. The last one feeds unknown names to single quests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/WeaponBuildModel.h"
#include "economy/camp/CampManager.h"
#include "economy/career/CareerHouseInfoDialog.h"
#include "engine/Context.h"
#include "foundation/localization/I18N.h"
#include "progression/quest/QuestsManager.h"
#include "progression/relic/RelicManager.h"
#include "shell/GameConstant.h"
#include "shell/data/ArenaSoCenter.h"
#include "shell/data/CampSOCenter.h"
#include "shell/data/ConstructionBuildingSoCenter.h"
#include "shell/data/OpenCampSoCenter.h"
#include "shell/data/QuestSOCenter.h"
#include "shell/data/RelicSOCenter.h"
#include "shell/data/SOCenter.h"
#include "shell/data/TowerSoCenter.h"

// The shipped quest table against the ids, positions and data the quest rules rely on.
namespace {

using Item = QuestsManager::QuestItemModel;
using T = QuestType;

// Accepts text only if the whole of it is one int. "11" gives 11, while "2x" stops before the x
// and gives nothing, as do empty text, "3,1" and a number too large for int.
std::optional<int> Number(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

class QuestTable : public ::testing::Test {
 protected:
  // The copy keeps the dictionary's order, on which the position checks in this fixture rest.
  QuestTable() {
    for (const auto& [id, row] : SOCenter::Instance().QuestSoCenter().QuestMetaModels) rows.push_back(row);
  }
  // Zero-based index of the row with this id, or -1 if there is none. As -1 is smaller than a real
  // index, an "earlier than" check passes for a missing row unless something else shows that the
  // row exists.
  int Position(const std::string& id) const {
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].QuestID == id) return static_cast<int>(i);
    return -1;
  }
  static const ConstructionBuildingSoCenter& Data() {
    return SOCenter::Instance().ConstructionBuildingSoCenter();
  }

  // A member, so the context exists before the constructor's body reads the data and lasts until
  // the test ends.
  engine::Context ctx{{}, {}};
  std::vector<QuestMetaModel> rows;
};

TEST_F(QuestTable, TheTutorialAndTheStepsOtherPartsAskForStandAtTheirPositions) {
  // Positions count from 0, so id "13" at position 12 is the thirteenth row. A null id leaves the
  // id open and pins just the kind of quest.
  const struct {
    int position;
    const char* id;
    T type;
  } fixed[] = {
      {0, "1", T::CameraMove},
      {1, "2", T::UserArbitraryMove},
      {2, "3", T::CameraMove},
      {3, "4", T::ExploreSpecificPosition},
      {4, "5", T::ClearCamp},
      {5, "6", T::ExploreSpecificPosition},
      {6, "7", T::UserFallDownFromBridge},
      {7, "8", T::HeroRises},
      {12, "13", T::TryBuildConstruction},
      {13, "17", T::TryBuildConstruction},
      {14, "23", T::ChangeCareer},
      {15, nullptr, T::ExploreOpenCamp},
      {18, nullptr, T::TryUpgradeWeapon},
      {20, nullptr, T::ExploreOpenCamp},
      {22, "31", T::TryUpgradeConstruction},
      {25, nullptr, T::TryUpgradeConstruction},
  };
  // The highest position read below is 25, so a shorter table has to stop the test here.
  ASSERT_GE(rows.size(), 26u);
  for (const auto& f : fixed) {
    SCOPED_TRACE(f.position);
    if (f.id) {
      EXPECT_EQ(rows[f.position].QuestID, f.id);
    }
    EXPECT_EQ(rows[f.position].QuestType, f.type);
  }
  EXPECT_EQ(rows[0].QuestParam, "camera_move_1");
  EXPECT_EQ(rows[4].QuestParam, "Camp_1_2,0");
  EXPECT_EQ(rows[5].QuestParam, "specific_position_2");
  EXPECT_EQ(rows[12].QuestParam, "Statue");
  EXPECT_EQ(rows[18].QuestParam, "11") << "the sword";
  EXPECT_EQ(rows[22].QuestParam, "WarriorHouse");
  EXPECT_EQ(rows[25].QuestParam, "Statue");
  for (int i = 0; i < 8; ++i) EXPECT_EQ(rows[i].RewardCoin, 0) << "the prologue runs on without claims";
  EXPECT_EQ(Position("32"), 25);

  // What unlocks what: a house is enabled only once it is built, upgrades only once enabled.
  EXPECT_GT(Position("26"), Position("17"));
  // Row "17" stands at 13 and row "23" at 14, which leaves positions 15 to 17 for row "26", ahead
  // of the weapon upgrade at 18.
  EXPECT_LE(Position("26"), 17);
  EXPECT_GT(Position("27"), Position("10"));
  // The check above already shows that row "27" exists, since its position exceeds another one; a
  // missing "46" would give -1 and fail here.
  EXPECT_LT(Position("27"), Position("46")) << "before the first axe or worker-house upgrade";
  EXPECT_LT(Position("27"), Position("47"));
  EXPECT_GE(Position("37"), 0);
  EXPECT_EQ(rows[Position("37")].QuestParam, "HunterHouse");
  EXPECT_LT(Position("36"), Position("37"));
  for (const char* id : {"47", "62", "68", "71"}) EXPECT_GE(Position(id), 0) << id;
}

// One pass over the table with a case for each kind in use. EXPECT lets the pass go on to report
// further rows; ASSERT ends the whole test and guards values that the following lines dereference.
// The flags and indexes declared first are filled along the way and judged after the loop.
TEST_F(QuestTable, EveryRowNamesThingsTheGameHasAndCanBeFinished) {
  std::set<std::string> ids;
  int lastPut = -1;
  int firstBoss = -1;
  std::map<std::string, int> campLevels;
  bool portalRow = false;
  bool fifthWorker = false;
  for (size_t i = 0; i < rows.size(); ++i) {
    const QuestMetaModel& row = rows[i];
    SCOPED_TRACE(row.QuestID);
    EXPECT_TRUE(ids.insert(row.QuestID).second) << "ids are unique";
    EXPECT_TRUE(I18N::OptionalText(row.DescKey)) << row.DescKey;
    const std::string& p = row.QuestParam;
    const std::optional<int> number = Number(p);
    switch (row.QuestType) {
      case T::TryBuildConstruction:
      case T::BuildConstruction:
        EXPECT_TRUE(Data().ConstructionItemModelDict.Find(p)) << p;
        EXPECT_EQ(row.EntryQuestFinishParam, 1);
        // The row has to be a BuildConstruction with a reward; a TryBuildConstruction of the same
        // portal does not count.
        portalRow |= row.QuestType == T::BuildConstruction && p == "WarpPortal_1" && row.RewardCoin > 0;
        break;
      case T::TryUpgradeConstruction:
      case T::UpgradeConstruction: {
        const ConstructionItemModel* item = Data().ConstructionItemModelDict.Find(p);
        ASSERT_TRUE(item) << p;
        // For an upgrade the finish param is the level to reach, and prices are keyed by that
        // level: a goal of 3 needs an entry under 3.
        EXPECT_TRUE(item->MetaModel.RequireGoodTypesDict.Find(row.EntryQuestFinishParam))
            << "a price for the level";
        // A career house's dialog offers no upgrade past its top level.
        for (const ConsType house : {ConsType::WarriorHouse, ConsType::HunterHouse, ConsType::WorkerHouse})
          if (p == boost::describe::enum_to_string(house, "")) {
            EXPECT_LE(row.EntryQuestFinishParam, CareerHouseInfoDialog::MaxLevel(house)) << p;
          }
        break;
      }
      case T::TryUpgradeWeapon:
      case T::UpgradeWeapon:
        ASSERT_TRUE(number);
        // The param holds the weapon type as a number, while the build data is keyed by the
        // enumerator's name, so the number is turned into the name before the lookup.
        EXPECT_TRUE(Data().WeaponBuildDict.Find(
            std::string(boost::describe::enum_to_string(static_cast<GameConstant::WeaponType>(*number), ""))))
            << p;
        EXPECT_EQ(row.EntryQuestFinishParam, 1) << "progress is 0 or 1";
        break;
      case T::ChangeWeapon:
        ASSERT_TRUE(number);
        EXPECT_STRNE(boost::describe::enum_to_string(static_cast<GameConstant::WeaponType>(*number), ""), "");
        break;
      case T::UpgradeLevelWeaponTotalCount:
        EXPECT_TRUE(number && *number >= 1) << "a weapon level";
        break;
      case T::ChangeCareer:
        EXPECT_TRUE(number && *number >= 1 && *number <= 3) << p;
        break;
      case T::PickUpWood:
      case T::GetResource:
        ASSERT_TRUE(number);
        EXPECT_NE(GoodsTypeName(static_cast<GoodsType>(*number)), "");
        break;
      case T::ExploreOpenCamp:
      case T::ClearOpenCamp:
      case T::OpenTreasure:
        EXPECT_TRUE(Item::JudgeCampJudgeGuidePosition(p)) << p;
        break;
      case T::ExploreCamp:
      case T::ClearCamp: {
        // "Camp_1_2,0" splits into the camp "Camp_1_2" and level 0. The place is looked up by the
        // camp alone, the fight by the key that LevelKey makes of both.
        const auto comma = p.find(',');
        ASSERT_NE(comma, std::string::npos) << "camps are \"id,level\"";
        const std::optional<int> level = Number(p.substr(comma + 1));
        ASSERT_TRUE(level);
        EXPECT_TRUE(Item::JudgeCampJudgeGuidePosition(p.substr(0, comma))) << p;
        const CampSo* camp =
            SOCenter::Instance().CampSoCenter().GetCampSo(CampManager::LevelKey(p.substr(0, comma), *level));
        ASSERT_TRUE(camp) << p;
        if (row.QuestType == T::ClearCamp) {
          // Guards, waves and the assigned enemies: a smaller target ends the quest before the camp pays.
          int enemies = static_cast<int>(camp->FixedCampEnemyConfigs.size());
          for (const auto& wave : camp->GenerateConfigs) enemies += wave.GenerateCount;
          for (const auto& wave : camp->AssignEnemyGenerateConfig) enemies += wave.GenerateCount;
          EXPECT_EQ(row.EntryQuestFinishParam, enemies) << p;
          // A camp's levels are fought in turn.
          int& cleared = campLevels[p.substr(0, comma)];
          // After "Camp_1_3,1" the next clear of that camp must be level 2; a jump to 3 fails
          // because 1 + 1 is 2. A camp not met before starts at 0, so its first clear may be level
          // 1. Level 0 itself is exempt.
          if (*level > 0) {
            EXPECT_EQ(*level, std::max(cleared, 0) + 1) << p;
          }
          cleared = *level;
        }
        break;
      }
      case T::ExploreTowerCamp:
      case T::ClearTowerCamp:
        EXPECT_TRUE(SOCenter::Instance().TowerSoCenter().GetTowerInfo(p, 1)) << p;
        break;
      case T::ExploreBoss:
      case T::ClearBoss:
        EXPECT_TRUE(p.starts_with("Arena") && SOCenter::Instance().ArenaSoCenter().GetArenaInfoSo(p)) << p;
        // Only the first ClearBoss row is kept; ExploreBoss rows share this case but do not set
        // it.
        if (row.QuestType == T::ClearBoss && firstBoss < 0) firstBoss = static_cast<int>(i);
        break;
      case T::PutInResource:
        EXPECT_TRUE(p == "WoodFactory" || p == "StoneFactory") << p;
        lastPut = static_cast<int>(i);
        break;
      case T::InviteVillager:
        EXPECT_TRUE(ConstructionBuildingSoCenter::DefaultWareHouseStorageDict().Find(p)) << p;
        fifthWorker |= p == "WareHouse_5";
        break;
      case T::ExplorePlacePosition:
        EXPECT_TRUE(Item::JudgePosition(p)) << "a named spot or a site of the island: " << p;
        break;
      case T::CameraMove:
      case T::ExploreSpecificPosition:
        EXPECT_FALSE(p.empty());
        break;
      case T::HeroRises:
      case T::UserArbitraryMove:
      case T::UserFallDownFromBridge:
        break;
      default:
        // A kind new to the table fails until it gets its own case with a check of its param.
        ADD_FAILURE() << "a kind the table does not use: " << static_cast<int>(row.QuestType);
    }
    EXPECT_GE(row.EntryQuestFinishParam, 1);
    if (row.QuestType == T::ExploreOpenCamp || row.QuestType == T::ExploreCamp) {
      EXPECT_EQ(row.RewardCoin, 0) << "walking off would undo it before the claim";
    }
  }
  // Without a PutInResource row the index is still -1, which at() answers with an exception
  // instead of reading outside the table.
  EXPECT_EQ(rows.at(lastPut).QuestID, "71") << "no goods-put quest after the counters stop";
  EXPECT_TRUE(portalRow) << "only a paid portal build reveals the first portal";
  EXPECT_TRUE(fifthWorker) << "nothing else wakes the fifth warehouse's worker";
  ASSERT_GE(firstBoss, 0);
  EXPECT_EQ(rows[firstBoss].QuestID, "104") << "its rating prompt follows the first boss";
  EXPECT_GT(Position("88"), Position("71"));
  EXPECT_EQ(rows.back().QuestType, T::ClearBoss) << "the chain ends with a boss";
}

// Blueprints and weapon stones come only from the rows' fights and chests, debris only from digs, so
// each row that spends them must follow rows that win them, and what a fight or chest gives must be
// of use to some row; a weapon is forged only once its house is high enough.
TEST_F(QuestTable, EveryRareGoodARowSpendsIsWonByAnEarlierRow) {
  const SOCenter& data = SOCenter::Instance();
  std::map<GoodsType, int> held;
  std::set<GoodsType> won, spent;
  // Debris is credited before the walk begins, one piece for each dig whose piece belongs to a
  // family, as digging is not tied to a row.
  for (const auto& [dig, piece] : data.RelicSOCenter().relicTypeDict)
    if (const auto family = RelicManager::FamilyOf(piece)) ++held[family->goods];
  std::map<std::string, int> houseLevel;
  std::map<std::string, int> weaponLevel;
  const auto win = [&](const engine::OrderedMap<GoodsType, int>& loot) {
    for (const auto& [goods, count] : loot) {
      held[goods] += count;
      won.insert(goods);
    }
  };
  // Takes a price out of the ledger; wood, stone and coin are not tracked. The count is subtracted
  // even when it is short, so with 2 held and a price of 3 the check fails and the balance goes to
  // -1, which a later win has to make up first.
  const auto pay = [&](const engine::OrderedMap<GoodsType, int>& price) {
    for (const auto& [goods, count] : price) {
      if (goods == GoodsType::Wood || goods == GoodsType::Stone || goods == GoodsType::Coin) continue;
      EXPECT_GE(held[goods], count) << GoodsTypeName(goods);
      held[goods] -= count;
      spent.insert(goods);
    }
  };
  // Raises a weapon one level, if its house allows it.
  const auto forge = [&](const std::string& weapon, int level) {
    const auto* levels = Data().WeaponBuildDict.Find(weapon);
    const WeaponBuildModel* step = levels ? levels->Find(level) : nullptr;
    ASSERT_TRUE(step) << weapon << " " << level;
    // The name built here must match the QuestParam of the house's build rows, which is the key in
    // houseLevel. A house not built so far counts as level 0.
    const std::string house = std::string(boost::describe::enum_to_string(step->CareerType, "")) + "House";
    EXPECT_GE(houseLevel[house], step->NeedCareerHouseLevel) << weapon;
    pay(step->RequireGoodTypesDict);
    weaponLevel[weapon] = level;
  };
  for (const QuestMetaModel& row : rows) {
    SCOPED_TRACE(row.QuestID);
    const std::string& p = row.QuestParam;
    const std::optional<int> number = Number(p);
    switch (row.QuestType) {
      case T::OpenTreasure:
        win(data.OpenCampSoCenter().GetOpenCampInfoSo(p)->SpecialLoots);
        break;
      case T::ClearCamp: {
        const auto comma = p.find(',');
        win(data.CampSoCenter()
                .GetCampSo(CampManager::LevelKey(p.substr(0, comma), *Number(p.substr(comma + 1))))
                ->CompleteLoots);
        break;
      }
      case T::ClearTowerCamp:
        win(data.TowerSoCenter().GetTowerInfo(p, 1)->CompleteLoots);
        break;
      case T::TryBuildConstruction:
      case T::BuildConstruction:
      case T::TryUpgradeConstruction:
      case T::UpgradeConstruction: {
        const bool build = row.QuestType == T::TryBuildConstruction || row.QuestType == T::BuildConstruction;
        const int level = build ? 1 : row.EntryQuestFinishParam;
        int& current = houseLevel[p];
        // Pays for each level between the present one and the goal: a house at 1 with a goal of 3
        // pays for 2 and 3. A goal already reached costs nothing, and max below keeps the higher
        // level.
        for (int next = current + 1; next <= level; ++next)
          pay(*Data().ConstructionItemModelDict.Find(p)->MetaModel.RequireGoodTypesDict.Find(next));
        current = std::max(current, level);
        break;
      }
      case T::ChangeWeapon:
      case T::TryUpgradeWeapon:
      case T::UpgradeWeapon: {
        const std::string weapon(
            boost::describe::enum_to_string(static_cast<GameConstant::WeaponType>(*number), ""));
        // Owning a weapon means level 0 has been forged, which is enough for ChangeWeapon. The two
        // upgrade kinds also need level 1, so for a weapon not yet owned they pay for both steps.
        if (!weaponLevel.contains(weapon)) forge(weapon, 0);
        if (row.QuestType != T::ChangeWeapon && weaponLevel[weapon] < 1) forge(weapon, 1);
        break;
      }
      // The param is a weapon level and the goal is how many weapons must have at least that
      // level. With param 2, goal 3 and weapons at 2, 1, 1 and 0, one counts already, so the two
      // at level 1 are forged and the loop ends.
      case T::UpgradeLevelWeaponTotalCount: {
        const auto count = [&] {
          return std::count_if(weaponLevel.begin(), weaponLevel.end(),
                               [&](const auto& weapon) { return weapon.second >= *number; });
        };
        while (count() < row.EntryQuestFinishParam) {
          // Takes a weapon exactly one level below, so each forge adds one to the count. A weapon
          // further behind is not raised through several levels; the rows before must have brought
          // it close enough.
          const auto below = std::find_if(weaponLevel.begin(), weaponLevel.end(),
                                          [&](const auto& weapon) { return weapon.second == *number - 1; });
          ASSERT_NE(below, weaponLevel.end()) << "no weapon one star below";
          forge(below->first, *number);
        }
        break;
      }
      default:
        break;
    }
  }
  // Planks and rock are raw goods the statue, the shop and the factories take; the rest is loot.
  for (const GoodsType goods : won)
    if (static_cast<int>(goods) >= static_cast<int>(GoodsType::BluePrintWarriorCons)) {
      EXPECT_TRUE(spent.contains(goods)) << "no row spends " << GoodsTypeName(goods);
    }
}

// A row's place must be open when the row comes: the crossing to it built by an earlier row, a house
// or the statue enabled by its id's effect before a row asks to upgrade it.
TEST_F(QuestTable, EveryRowComesAfterTheRowsThatOpenItsPlace) {
  const struct {
    const char* place;
    const char* opener;
  } needs[] = {
      {"OpenCamp_0_1", "Bridge_0_1"}, {"OpenCamp_0_2", "Bridge_0_2"},       {"Arena_1", "Bridge_0_2"},
      {"OpenCamp_1_9", "Bridge_1_5"}, {"Camp_1_3", "Bridge_1_5"},           {"Arena_3", "Bridge_1_5"},
      {"Arena_2", "Bridge_1_4"},      {"EndlessTrialRevive", "Bridge_1_3"},
  };
  // Index of the first row that builds the bridge, or -1 if no row does.
  const auto built = [&](const std::string& bridge) {
    for (size_t i = 0; i < rows.size(); ++i)
      if ((rows[i].QuestType == T::TryBuildConstruction || rows[i].QuestType == T::BuildConstruction) &&
          rows[i].QuestParam == bridge)
        return static_cast<int>(i);
    return -1;
  };
  const std::map<std::string, std::string> enabledBy = {
      {"WarriorHouse", "26"}, {"WorkerHouse", "27"}, {"Statue", "31"}, {"HunterHouse", "37"}};
  for (size_t i = 0; i < rows.size(); ++i) {
    const QuestMetaModel& row = rows[i];
    SCOPED_TRACE(row.QuestID);
    // Cuts off a camp's level, so "Camp_1_3,1" and "Camp_1_3,2" both match "Camp_1_3". Without a
    // comma, find gives npos and substr keeps the whole param.
    const std::string place = row.QuestParam.substr(0, row.QuestParam.find(','));
    for (const auto& need : needs)
      if (place == need.place) {
        const int bridge = built(need.opener);
        // Needed beside the next check, because the -1 of a bridge that is never built would pass
        // as earlier than this row.
        EXPECT_GE(bridge, 0) << need.opener;
        EXPECT_LT(bridge, static_cast<int>(i)) << need.opener;
      }
    if (row.QuestType == T::TryUpgradeConstruction || row.QuestType == T::UpgradeConstruction)
      if (const auto house = enabledBy.find(place); house != enabledBy.end()) {
        // The Statue, for example, is enabled by row "31" at position 22 and first upgraded after
        // it, at 25.
        EXPECT_LT(Position(house->second), static_cast<int>(i)) << place;
      }
  }
}

// Quests must answer for params that lead nowhere: names missing from the data, a number that is
// no weapon type, text that is not a whole number, a camp without its level. With a goal of 1, a
// single wrongly counted step would finish the quest, so both the count and the status are
// checked. The quests are built directly, with the fixture's context and no playing game.
TEST_F(QuestTable, ARowNamingSomethingUnknownCountsNothing) {
  const struct {
    T type;
    const char* param;
  } cases[] = {
      {T::BuildConstruction, "NoSuchHouse"},
      {T::TryUpgradeConstruction, "NoSuchHouse"},
      {T::ChangeWeapon, "99"},
      {T::TryUpgradeWeapon, "sword"},
      {T::GetResource, "2x"},
      {T::ClearCamp, "Camp_9_9"},
      {T::ExploreOpenCamp, "OpenCamp_9_9"},
      {T::InviteVillager, "WareHouse_99"},
      {T::PutInResource, "Mill"},
      {T::ExplorePlacePosition, "NoSuchSpot"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.param);
    QuestMetaModel row;
    row.QuestType = c.type;
    row.QuestParam = c.param;
    row.EntryQuestFinishParam = 1;
    Item item("x", row, true);
    EXPECT_EQ(item.CurrentFinishCount(), 0);
    EXPECT_EQ(item.CurrentQuestStatus(), Item::QuestStatus::Doing);
  }
}

}  // namespace
