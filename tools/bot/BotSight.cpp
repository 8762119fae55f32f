/*
 * Reads the running game for the rest of the bot and changes nothing in it: the current quest and
 * what it asks for, the dialogs on screen, the player's place and career, the weapons and goods.
 * Each call looks the game up afresh through the root, the quests or the player. While one of
 * these does not exist the answer is a neutral one, such as null, false, zero or the origin, so
 * callers can ask at any moment of a launch.
 */
#include "bot/BotSight.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "data/WeaponBuildModel.h"
#include "data/WeaponLevelModel.h"
#include "engine/scene/Object.h"
#include "progression/quest/CurrentQuests.h"
#include "progression/tower/Tower.h"
#include "progression/tower/TowerManager.h"
#include "shell/GameCenter.h"
#include "shell/data/ConstructionBuildingSoCenter.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/package/PackageManager.h"
#include "world/construction/ConstructionManager.h"

namespace bot {

GameCenter* Root() {
  return GameCenter::Existing();
}

QuestsManager* Quests() {
  return CurrentQuests();
}

PlayerPresenter* Player() {
  return CurrentPlayer();
}

Quest* Current() {
  QuestsManager* quests = Quests();
  return quests ? quests->CurrentQuestItemModel() : nullptr;
}

// Follows the copy links to the quest at the root of the chain. A quest that copies none is its
// own main quest, and null gives null. Deaths are booked under the id found here, so a helper
// quest's deaths count for the quest it serves.
const Quest* MainOf(const Quest* quest) {
  while (quest && quest->CopyQuestItemModel) quest = quest->CopyQuestItemModel.get();
  return quest;
}

// With "end" the last id of the list stands for the whole chain. An empty list counts as not done,
// or the bot would stop before the quests are there.
bool Done(const std::string& questID) {
  QuestsManager* quests = Quests();
  if (!quests) return false;
  const std::vector<std::string>& all = quests->AllQuestIDs();
  if (questID == "end") return !all.empty() && quests->QuestIDFinished(all.back());
  return quests->QuestIDFinished(questID);
}

bool Showing(const std::string& dialog) {
  const std::vector<std::string> names = DialogManager::ShowingDialogNames();
  return std::find(names.begin(), names.end(), dialog) != names.end();
}

// The whole text must be a number that fits an int: "12" gives 12, while "", "12a" and " 12" give
// nothing.
std::optional<int> Number(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

QuestType TypeOf(const Quest& quest) {
  return quest.MetaModel ? quest.MetaModel->QuestType : QuestType::CameraMove;
}

// Returned by reference, so the fallback has to be static to outlive the call.
const std::string& ParamOf(const Quest& quest) {
  static const std::string none;
  return quest.MetaModel ? quest.MetaModel->QuestParam : none;
}

Career CareerOfPlayer() {
  const PlayerPresenter* player = Player();
  const PlayerModel* model = player ? player->Model() : nullptr;
  return model ? model->CareerType() : Career::None;
}

// Measured on the ground plane, height left out: from (0, 0, 0) to (3, 9, 4) is 5.
float Distance(engine::Vec3 a, engine::Vec3 b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

engine::Vec3 PlayerAt() {
  const PlayerPresenter* player = Player();
  return player ? player->GetObject().Position() : engine::Vec3(0);
}

int HouseLevel(Career career) {
  GameCenter* root = Root();
  return root ? root->GetConstructionManager().CareerConsLevel(career) : 0;
}

std::string Describe(const Quest* quest) {
  if (!quest) return "no quest";
  const engine::Vec3 at = PlayerAt();
  const int status = static_cast<int>(quest->CurrentQuestStatus());
  const Quest* main = MainOf(quest);
  std::string serving;
  // Only a quest that copies another names the one it serves.
  if (main != quest && main) serving = fmt::format(" for quest \"{}\"", main->QuestID);
  const std::string type =
      quest->MetaModel ? boost::describe::enum_to_string(quest->MetaModel->QuestType, "?") : "?";
  return fmt::format("{} \"{}\"{} at {}/{} (status {}), the player at ({:.1f}, {:.1f}, {:.1f})", type,
                     quest->QuestID, serving, quest->CurrentFinishCount(), quest->QuestFinishParam(), status,
                     at.x, at.y, at.z);
}

bool NeedsWorker(QuestType type) {
  switch (type) {
    case QuestType::GetResourceForTryBuildConstruction:
    case QuestType::GetResourceForTryUpgradeConstruction:
    case QuestType::GetResourceForTryUpgradeWeapon:
      return true;
    default:
      return false;
  }
}

bool IsFight(QuestType type) {
  switch (type) {
    case QuestType::ClearOpenCamp:
    case QuestType::ClearCamp:
    case QuestType::OpenTreasure:
    case QuestType::ClearTowerCamp:
    case QuestType::ClearBoss:
      return true;
    default:
      return false;
  }
}

bool IsExplore(QuestType type) {
  switch (type) {
    case QuestType::ExploreOpenCamp:
    case QuestType::ExploreCamp:
    case QuestType::ExploreTowerCamp:
    case QuestType::ExploreBoss:
      return true;
    default:
      return false;
  }
}

// The tower only while its defence counts down or is being fought; otherwise null, even if the
// tower exists.
Tower* HeldTower(const std::string& id) {
  GameCenter* root = Root();
  const auto* handle = root ? root->GetTowerManager().TowerDict().Find(id) : nullptr;
  Tower* tower = handle ? handle->Get() : nullptr;
  return tower && (tower->IsPreparing() || tower->IsFighting()) ? tower : nullptr;
}

// The parameter is a weapon type for the single-weapon quests, but a level to reach for the
// total-count quest. The slot is the index in the career's list, which the career house dialog's
// button names are built from, so null entries still count.
std::optional<WeaponPick> WeaponToUpgrade(QuestType type, const std::string& param) {
  GameCenter* root = Root();
  const std::optional<int> number = Number(param);
  if (!root || !number) return std::nullopt;
  const bool star = type == QuestType::UpgradeLevelWeaponTotalCount;
  if (!star && type != QuestType::TryUpgradeWeapon && type != QuestType::UpgradeWeapon) return std::nullopt;
  std::optional<WeaponPick> fallback;
  for (const Career career : GameConstant::AllHumanCareerTypes) {
    const std::vector<const WeaponLevelModel*> weapons =
        root->GetConstructionManager().AvailableWeaponLevelModels(career);
    for (size_t slot = 0; slot < weapons.size(); ++slot) {
      const WeaponLevelModel* weapon = weapons[slot];
      if (!weapon) continue;
      const WeaponPick pick{career, slot, weapon};
      if (!star && static_cast<int>(weapon->WeaponType) == *number) return pick;
      // One upgrade short of the level wins at once: for level 3, a weapon at 2 is picked even
      // after one at 1 was met, which stays the fallback.
      if (star && weapon->Level == *number - 1) return pick;
      if (star && !fallback && weapon->Level < *number) fallback = pick;
    }
  }
  return fallback;
}

// Nothing means either that wood and stone suffice or that the weapon has no next level. Other
// goods are passed over, as the bot harvests just these two.
std::optional<GoodsType> WeaponShortOf(const WeaponLevelModel& weapon) {
  GameCenter* root = Root();
  const WeaponBuildLevelDict* levels =
      SOCenter::Instance().ConstructionBuildingSoCenter().WeaponBuildDict.Find(weapon.ID);
  const WeaponBuildModel* next = levels ? levels->Find(weapon.Level + 1) : nullptr;
  if (!root || !next) return std::nullopt;
  for (const auto& [goods, required] : next->RequireGoodTypesDict)
    if ((goods == GoodsType::Wood || goods == GoodsType::Stone) &&
        root->GetPackageManager().CountForGoodsType(goods) < required)
      return goods;
  return std::nullopt;
}

}  // namespace bot
