#pragma once
#include <optional>
#include <string>

#include "data/GoodsType.h"
#include "engine/core/Math.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameConstant.h"

class GameCenter;
class PlayerPresenter;
class Tower;
struct WeaponLevelModel;

// What the bot reads of the game, as a player sees it on the screen and knows it of the island.
namespace bot {

using Quest = QuestsManager::QuestItemModel;
using Status = Quest::QuestStatus;
using Career = GameConstant::CareerType;

// Close enough to a guide point to stop walking: what quests count as arrived is closer still
// only for the story spots, whose triggers the walk runs into on its way.
inline constexpr float kArrived = 0.8f;
inline constexpr double kStride = 0.25;
inline constexpr double kLook = 0.3;
inline constexpr double kSidestep = 0.75;
inline constexpr double kTurn = 0.05;
inline constexpr float kReachShare = 0.8f;
// Upgrade taps in a row that may change nothing before the bot goes to gather.
inline constexpr int kVainTaps = 5;

GameCenter* Root();
QuestsManager* Quests();
PlayerPresenter* Player();
Quest* Current();
// The table row a quest serves: itself, or the main quest below its sub-quests.
const Quest* MainOf(const Quest* quest);
// That quest is finished; "end": the table's last.
bool Done(const std::string& questID);
bool Showing(const std::string& dialog);
std::optional<int> Number(const std::string& text);
QuestType TypeOf(const Quest& quest);
const std::string& ParamOf(const Quest& quest);
Career CareerOfPlayer();
float Distance(engine::Vec3 a, engine::Vec3 b);
engine::Vec3 PlayerAt();
int HouseLevel(Career career);
// The quest's type, id, count and status and where the player stands, for a stuck report.
std::string Describe(const Quest* quest);
bool NeedsWorker(QuestType type);
bool IsFight(QuestType type);
bool IsExplore(QuestType type);

// The tower of that id while its defence counts down or runs.
Tower* HeldTower(const std::string& id);

struct WeaponPick {
  Career career = Career::None;
  size_t slot = 0;
  const WeaponLevelModel* weapon = nullptr;
};
// The weapon a weapon quest asks to raise: the one named, or for a star count the first one a
// star short, as the guide picks it; with its career and its slot in the house's dialog.
std::optional<WeaponPick> WeaponToUpgrade(QuestType type, const std::string& param);
// The first of wood and stone that the weapon's next level needs beyond what the player holds.
std::optional<GoodsType> WeaponShortOf(const WeaponLevelModel& weapon);

}  // namespace bot
