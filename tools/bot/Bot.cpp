#include "bot/Bot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "combat/CreatureManager.h"
#include "combat/enemy/Enemy.h"
#include "combat/enemy/EnemyModel.h"
#include "combat/player/PlayerCombat.h"
#include "combat/player/PlayerPresenter.h"
#include "data/ConstructionItemModel.h"
#include "data/WeaponBuildModel.h"
#include "data/WeaponLevelModel.h"
#include "economy/career/CareerHomePresenter.h"
#include "economy/career/CareerHouseInfoDialog.h"
#include "engine/scene/Object.h"
#include "progression/arena/ArenaManager.h"
#include "progression/quest/QuestsManager.h"
#include "progression/relic/RelicManager.h"
#include "progression/tower/Tower.h"
#include "progression/tower/TowerManager.h"
#include "shell/GameCenter.h"
#include "shell/data/ConstructionBuildingSoCenter.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/package/PackageManager.h"
#include "world/construction/Construction.h"
#include "world/construction/ConstructionManager.h"
#include "world/island/IslandEnemyLocations.h"
#include "world/island/IslandLayout.h"
#include "world/resource/Resource.h"

namespace bot {

namespace {

using Quest = QuestsManager::QuestItemModel;
using Status = Quest::QuestStatus;
using Career = GameConstant::CareerType;

// Close enough to a guide point to stop walking: what quests count as arrived is closer still
// only for the story spots, whose triggers the walk runs into on its way.
constexpr float kArrived = 0.8f;
constexpr double kStride = 0.25;
constexpr double kLook = 0.3;
// A walk makes headway when it gets this far from where its stall window began.
constexpr float kHeadway = 1.5f;
constexpr float kStallSeconds = 2;
constexpr double kSidestep = 0.75;
constexpr float kBlockAhead = 1;
constexpr float kBlockRadius = 0.8f;
// How far from the player or a camp the bot looks for enemies to fight.
constexpr float kEnemySearch = 30;
constexpr float kReachShare = 0.8f;
// A construction whose dialog the player can have opened stands this near.
constexpr float kDialogReach = 8;
constexpr int kVainTaps = 5;
// Trees and stones are looked for on this side of the island, as the guide does.
constexpr float kNearSide = 65;
constexpr float kAhead = 0.5f;
constexpr double kTurn = 0.05;
// A tower's defence is held this far inside its ring, standing by its door when nothing comes.
constexpr float kRingShare = 0.7f;
constexpr float kTowerDoor = 3;
constexpr float kTowerStand = 1.5f;
constexpr float kGateNear = 2;
// Seconds with nothing to fight at a camp before going out and in again, and how far out.
constexpr double kIdleAtCamp = 15;
constexpr float kOutsideCamp = 14;

GameCenter* Root() {
  return GameCenter::IsNotNull() ? GameCenter::Instance() : nullptr;
}

QuestsManager* Quests() {
  GameCenter* root = Root();
  return root ? &root->GetQuestsManager() : nullptr;
}

PlayerPresenter* Player() {
  GameCenter* root = Root();
  return root ? root->GetCreatureManager().Player() : nullptr;
}

Quest* Current() {
  QuestsManager* quests = Quests();
  return quests ? quests->CurrentQuestItemModel() : nullptr;
}

// The table row a quest serves: itself, or the main quest below its sub-quests.
const Quest* MainOf(const Quest* quest) {
  while (quest && quest->CopyQuestItemModel) quest = quest->CopyQuestItemModel.get();
  return quest;
}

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

const std::string& ParamOf(const Quest& quest) {
  static const std::string none;
  return quest.MetaModel ? quest.MetaModel->QuestParam : none;
}

Career CareerOfPlayer() {
  const PlayerPresenter* player = Player();
  const PlayerModel* model = player ? player->Model() : nullptr;
  return model ? model->CareerType() : Career::None;
}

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

struct WeaponPick {
  Career career = Career::None;
  size_t slot = 0;
  const WeaponLevelModel* weapon = nullptr;
};

// The tower of that id while its defence counts down or runs.
Tower* HeldTower(const std::string& id) {
  GameCenter* root = Root();
  const auto* handle = root ? root->GetTowerManager().TowerDict().Find(id) : nullptr;
  Tower* tower = handle ? handle->Get() : nullptr;
  return tower && (tower->IsPreparing() || tower->IsFighting()) ? tower : nullptr;
}

// The weapon a weapon quest asks to raise: the one named, or for a star count the first one a
// star short, as the guide picks it; with its career and its slot in the house's dialog.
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
      if (star && weapon->Level == *number - 1) return pick;
      if (star && !fallback && weapon->Level < *number) fallback = pick;
    }
  }
  return fallback;
}

// The first of wood and stone that the weapon's next level needs beyond what the player holds.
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

// The player holds less of the goods than the construction's next level wants beyond what it
// has been paid: a build is paid in parts at its board, an upgrade all at once in its dialog.
bool Short(const ConstructionItemModel& item, GoodsType goods, int required) {
  GameCenter* root = Root();
  int paid = 0;
  if (item.CurrentLevel() <= 0 && item.RestrictionModel && item.RestrictionModel->CostGoodTypeDict)
    if (const int* already = item.RestrictionModel->CostGoodTypeDict->Find(goods)) paid = *already;
  return root && root->GetPackageManager().CountForGoodsType(goods) + paid < required;
}

}  // namespace

std::optional<std::string> Bot::PlayUntil(const std::string& questID) {
  std::string lastQuest;
  questStart_ = hands_.clock();
  while (!Done(questID)) {
    QuestsManager* quests = Quests();
    const Quest* quest = Current();
    const Quest* main = MainOf(quest);
    const std::string id = main ? main->QuestID : std::string();
    if (id != lastQuest) {
      if (!lastQuest.empty()) Record(lastQuest);
      // Quit the first time each quest is done, to show the game goes on from there.
      if (hands_.relaunch && !lastQuest.empty() && quests && quests->QuestIDFinished(lastQuest) &&
          relaunchedAfter_.insert(lastQuest).second) {
        mustStayFinished_.clear();
        if (quests->EarlyAccessFinished())
          for (const std::string& finished : quests->AllQuestIDs())
            if (quests->QuestIDFinished(finished)) mustStayFinished_.push_back(finished);
        hands_.relaunch();
        ++launches_;
        lastQuest.clear();
        continue;
      }
      if (quest && quests)
        for (const std::string& finished : std::exchange(mustStayFinished_, {}))
          if (!quests->QuestIDFinished(finished))
            return fmt::format("after the relaunch quest \"{}\" is no longer finished; at {}", finished,
                               Describe(quest));
      lastQuest = id;
      questStart_ = hands_.clock();
      vainTaps_ = 0;
    }
    if (hands_.clock() - questStart_ > kQuestSeconds) return "stuck on " + Describe(quest);
    if (quests && !quest && quests->TotalQuestCount() > 0 && Done("end"))
      return fmt::format("the chain ended before quest \"{}\"", questID);
    Step();
  }
  if (!lastQuest.empty()) Record(lastQuest);
  return std::nullopt;
}

Bot::QuestLog& Bot::Entry(const std::string& mainQuest) {
  for (QuestLog& entry : log_)
    if (entry.id == mainQuest) return entry;
  return log_.emplace_back(QuestLog{mainQuest, 0, 0});
}

void Bot::Record(const std::string& mainQuest) {
  Entry(mainQuest).seconds += hands_.clock() - questStart_;
  questStart_ = hands_.clock();
}

void Bot::Pass(double seconds) {
  hands_.wait(seconds);
}

void Bot::Step() {
  if (OnDialog()) return;
  const Quest* quest = Current();
  if (!quest) {
    Pass(kLook);
    return;
  }
  if (quest->CurrentQuestStatus() == Status::FinishedAndNeedObtainReward) {
    if (!hands_.tap("ClaimButton")) Pass(kLook);
    return;
  }
  if (!Act()) Pass(kLook);
}

// What a dialog on screen asks for: the one the quest needs is used, any other closed.
bool Bot::OnDialog() {
  const bool dead = Showing("GameOverDialog");
  if (dead && !dead_) ++Entry(MainOf(Current()) ? MainOf(Current())->QuestID : "").deaths;
  dead_ = dead;
  if (dead) {
    // Up again where he fell while that is free, else home once the count-down allows it.
    if (!hands_.tap("ReviveButton") && !hands_.tap("HomeButton")) Pass(kLook);
    return true;
  }
  // The wake-up chat wants a tap per bubble.
  if (Showing("EarlyAccessDialog")) {
    if (!hands_.tap("TapArea")) Pass(kLook);
    return true;
  }
  // A won camp or tower pays by the plain button, never the video's.
  for (const char* dialog : {"CampResultDialog", "TowerVictoryDialog"}) {
    if (!Showing(dialog)) continue;
    if (!hands_.tap(std::string(dialog) + "/GetButton")) Pass(kLook);
    return true;
  }
  // A dig the walk came upon is dug out, as a player would: the debris builds a sculpture.
  if (Showing("ExcavateDialog")) {
    if (!hands_.tap("ExcavateDialog/DigButton")) Pass(kLook);
    return true;
  }
  if (Showing("SpecialLootInfoDialog")) {
    if (!hands_.tap("ClaimButton")) Pass(kLook);
    return true;
  }
  if (Showing("ScoringDialog")) {
    if (!hands_.tap("CancelButton")) Pass(kLook);
    return true;
  }
  const Quest* quest = Current();
  const QuestType type = quest ? TypeOf(*quest) : QuestType::CameraMove;
  const std::string param = quest ? ParamOf(*quest) : std::string();
  const bool claim = quest && quest->CurrentQuestStatus() == Status::FinishedAndNeedObtainReward;
  if (Showing("CareerHouseInfoDialog")) {
    const auto* dialog = DialogManager::GetDialog<CareerHouseInfoDialog>();
    const Career career = ConstructionManager::ConsToCareerType(dialog->HouseType());
    bool upgrade = false;
    std::string button = "CloseButton";
    const std::optional<WeaponPick> pick = claim ? std::nullopt : WeaponToUpgrade(type, param);
    if (pick && pick->career == career) {
      button = fmt::format("Weapon{}/WeaponUpgradeButton", pick->slot);
      upgrade = true;
    } else if (!claim &&
               (type == QuestType::TryUpgradeConstruction || type == QuestType::UpgradeConstruction) &&
               param == ConstructionManager::ConsID(career)) {
      button = "HouseUpgradeButton", upgrade = true;
    }
    if (upgrade && ++vainTaps_ > kVainTaps) button = "CloseButton";
    if (!hands_.tap(button)) Pass(kLook);
    return true;
  }
  for (const char* dialog : {"WareHouseUpgradeDialog", "FactoryUpgradeDialog", "StatueInfoDialog"}) {
    if (!Showing(dialog)) continue;
    GameCenter* root = Root();
    const Construction* target =
        root && quest ? root->GetConstructionManager().GetConstructionPresenter(param) : nullptr;
    const bool wanted =
        !claim && target &&
        (type == QuestType::TryUpgradeConstruction || type == QuestType::UpgradeConstruction) &&
        Distance(target->GetObject().Position(), PlayerAt()) < kDialogReach + 6;
    const char* button = wanted && ++vainTaps_ <= kVainTaps ? "UpgradeButton" : "CloseButton";
    if (!hands_.tap(button)) Pass(kLook);
    return true;
  }
  // Anything else that offers to close, closes; the rest passes by itself.
  for (const std::string& name : DialogManager::ShowingDialogNames()) {
    if (name == "ArenaTransitionDialog" || name == "WeakTipDialog") continue;
    if (hands_.tap(name + "/CloseButton") || hands_.tap(name + "/Close")) return true;
  }
  return false;
}

// The action the current quest asks for.
bool Bot::Act() {
  const Quest* quest = Current();
  if (!quest || !quest->MetaModel) return false;
  const QuestType type = TypeOf(*quest);
  const std::string& param = ParamOf(*quest);
  switch (type) {
    case QuestType::ChangeWeapon: {
      const std::optional<int> weapon = Number(param);
      return weapon && HoldWeapon(*weapon);
    }
    case QuestType::GetResource: {
      const std::optional<int> goods = Number(param);
      if (goods &&
          (*goods == static_cast<int>(GoodsType::Wood) || *goods == static_cast<int>(GoodsType::Stone))) {
        if (CareerOfPlayer() != Career::Worker) return WearHat(static_cast<int>(Career::Worker));
        return Harvest();
      }
      break;
    }
    case QuestType::PutInResource: {
      // Wood for the plank machine, stone for the brick one: gathered first, enough for the rest.
      const GoodsType goods = param == "StoneFactory" ? GoodsType::Stone : GoodsType::Wood;
      const int held = Root() ? Root()->GetPackageManager().CountForGoodsType(goods) : 0;
      const int rest = quest->QuestFinishParam() - quest->CurrentFinishCount();
      gathering_ = held < rest && (gathering_ || held == 0);
      if (gathering_) {
        if (CareerOfPlayer() != Career::Worker) return WearHat(static_cast<int>(Career::Worker));
        return Harvest(goods);
      }
      break;
    }
    case QuestType::TryBuildConstruction:
      // A sculpture is built of debris that only digs yield.
      if (const std::optional<engine::Vec3> relic = RelicFor(param)) return Dig(*relic);
      break;
    case QuestType::BuildConstruction:
      // No sub-quest leads to what this build lacks: the wood and stone are gathered first.
      if (const std::optional<GoodsType> missing = Missing(param)) {
        if (CareerOfPlayer() != Career::Worker) return WearHat(static_cast<int>(Career::Worker));
        return Harvest(*missing);
      }
      break;
    case QuestType::TryUpgradeWeapon:
    case QuestType::UpgradeWeapon:
    case QuestType::UpgradeLevelWeaponTotalCount:
      // No sub-quest gathers for a star: the wood and stone the forge wants come first.
      if (const std::optional<WeaponPick> pick = WeaponToUpgrade(type, param); pick && pick->weapon)
        if (const std::optional<GoodsType> missing = WeaponShortOf(*pick->weapon)) {
          if (CareerOfPlayer() != Career::Worker) return WearHat(static_cast<int>(Career::Worker));
          return Harvest(*missing);
        }
      break;
    case QuestType::TryUpgradeConstruction:
    case QuestType::UpgradeConstruction:
      // Taps that paid nothing while no sub-quest leads on: what the next level lacks is gathered,
      // and the dialog opens again on the way back.
      if (vainTaps_ > kVainTaps) {
        const std::optional<GoodsType> missing = Missing(param);
        if (!missing) {
          vainTaps_ = 0;
          break;
        }
        if (CareerOfPlayer() != Career::Worker) return WearHat(static_cast<int>(Career::Worker));
        return Harvest(*missing);
      }
      break;
    default:
      break;
  }
  if (NeedsWorker(type)) {
    if (CareerOfPlayer() != Career::Worker) return WearHat(static_cast<int>(Career::Worker));
    return Harvest();
  }
  // A tower's defence: inside its shrinking ring until it is won.
  if (type == QuestType::ExploreTowerCamp || type == QuestType::ClearTowerCamp)
    if (Tower* tower = HeldTower(param)) return HoldRing(*tower);
  const auto [target, portal] = quest->LeadPosition();
  const auto& lead = portal ? portal : target;
  const bool explore = IsExplore(type);
  const std::string area = IsFight(type) ? param.substr(0, param.find(',')) : std::string();
  if (IsFight(type) || explore) {
    // A camp wants a fighter: the warrior's hat once his house stands.
    if (CareerOfPlayer() != Career::Warrior && HouseLevel(Career::Warrior) > 0)
      return WearHat(static_cast<int>(Career::Warrior));
    if (const std::optional<int> best = StrongestWeapon(); best && HoldWeapon(*best)) return true;
    // A walled camp is fought from inside: up to its gate first, unless its fight is on already.
    const bool atGate =
        type != QuestType::ClearCamp || !lead || (!portal && Distance(lead->first, PlayerAt()) < kGateNear);
    if (!explore && atGate && Fight(area)) {
      idleAtCamp_ = 0;
      return true;
    }
    if (type == QuestType::ClearCamp && !portal && ReenterCamp(area, atGate)) return true;
  }
  if (lead && WalkTo(lead->first, kArrived)) return true;
  // Past an arena's gate the guide is gone, and the floor's middle is what counts as found.
  if (!lead && type == QuestType::ExploreBoss && Root() &&
      WalkTo(Root()->GetArenaManager().GetArenaPos(param), kArrived))
    return true;
  if (type == QuestType::InviteVillager) return hands_.tap("InviteButton");
  // A warehouse or factory is upgraded from the button its board shows to the player at its door.
  if ((type == QuestType::TryUpgradeConstruction || type == QuestType::UpgradeConstruction) &&
      (hands_.tap(param + "/UpgradeBtn") || hands_.tap(param + "/BoardUpgradeButton")))
    return true;
  // Nowhere to go: a fight may be on around the player.
  return Fight(area);
}

// Into the hat of that career at its house.
bool Bot::WearHat(int career) {
  GameCenter* root = Root();
  if (!root) return false;
  const auto* house =
      dynamic_cast<const CareerHomePresenter*>(root->GetConstructionManager().GetConstructionPresenter(
          ConstructionManager::ConsID(static_cast<Career>(career))));
  if (!house) return false;
  if (WalkTo(house->HatPos(), kArrived)) return true;
  // On the stand: a step on the spot puts it on.
  hands_.stick(0, 1, kStride);
  return true;
}

// The weapon bag: open it, then pick that weapon; first the career that wields it.
bool Bot::HoldWeapon(int weapon) {
  const auto type = static_cast<GameConstant::WeaponType>(weapon);
  const Career career = GameConstant::JudgeCareerWith(type);
  if (CareerOfPlayer() != career) return WearHat(static_cast<int>(career));
  const PlayerPresenter* player = Player();
  const PlayerModel* model = player ? player->Model() : nullptr;
  const WeaponLevelModel* held = model ? model->WeaponLevelModel() : nullptr;
  if (held && held->WeaponType == type) return false;
  GameCenter* root = Root();
  if (!root) return false;
  // The bag lists the career's other weapons in table order from its second slot.
  int order = 2;
  for (const auto& [id, level] : root->GetConstructionManager().AllWeapons(career)) {
    if (held && id == held->ID) continue;
    bool wanted = false;
    for (const WeaponLevelModel* unlocked : root->GetConstructionManager().AvailableWeaponLevelModels(career))
      wanted = wanted || (unlocked->ID == id && unlocked->WeaponType == type);
    if (wanted) {
      const std::string slot = order == 2 ? "WeaponTwo/Choose" : "WeaponThree/Choose";
      if (hands_.tap(slot)) return true;
      return hands_.tap("WeaponBagButton");
    }
    ++order;
  }
  return false;
}

// The first of wood and stone that the construction's next level needs beyond what it has been paid
// and the player holds.
std::optional<GoodsType> Bot::Missing(const std::string& constructionID) const {
  GameCenter* root = Root();
  const ConstructionItemModel* item =
      SOCenter::Instance().ConstructionBuildingSoCenter().ConstructionItemModelDict.Find(constructionID);
  if (!root || !item) return std::nullopt;
  const GoodsPrice* price = item->MetaModel.RequireGoodTypesDict.Find(std::max(item->CurrentLevel(), 0) + 1);
  if (!price) return std::nullopt;
  for (const auto& [goods, required] : *price)
    if ((goods == GoodsType::Wood || goods == GoodsType::Stone) && Short(*item, goods, required))
      return goods;
  return std::nullopt;
}

// The nearest dig not dug yet whose debris the construction's next level lacks.
std::optional<engine::Vec3> Bot::RelicFor(const std::string& constructionID) const {
  GameCenter* root = Root();
  const ConstructionItemModel* item =
      SOCenter::Instance().ConstructionBuildingSoCenter().ConstructionItemModelDict.Find(constructionID);
  const RelicManager* relics = RelicManager::Instance();
  if (!root || !item || !relics) return std::nullopt;
  const GoodsPrice* price = item->MetaModel.RequireGoodTypesDict.Find(std::max(item->CurrentLevel(), 0) + 1);
  if (!price) return std::nullopt;
  std::optional<engine::Vec3> best;
  for (const auto& [goods, required] : *price) {
    if (!Short(*item, goods, required)) continue;
    for (const IslandSite& site : IslandLayout::Instance().Sites()) {
      if (!site.name.starts_with("Relic_")) continue;
      const auto family =
          RelicManager::FamilyOf(SOCenter::Instance().RelicSOCenter().GetRelicGoodType(site.name));
      if (!family || family->goods != goods) continue;
      bool dug = false;
      for (const auto& [id, record] : relics->SaveModelDict())
        dug = dug || (record.isOpened && id.starts_with(site.name + "@"));
      if (!dug && (!best || Distance(site.position, PlayerAt()) < Distance(*best, PlayerAt())))
        best = site.position;
    }
  }
  return best;
}

// Onto the dig, which starts it; standing on it already, off and on again.
bool Bot::Dig(engine::Vec3 relic) {
  if (Dismount()) return true;
  if (WalkTo(relic, kArrived)) return true;
  const PlayerPresenter* player = Player();
  if (player && player->IsStoodUp()) {
    hands_.stick(1, 0, kSidestep);
    return true;
  }
  Pass(kLook);
  return true;
}

// The career's unlocked weapon that deals the most per second.
std::optional<int> Bot::StrongestWeapon() const {
  GameCenter* root = Root();
  if (!root) return std::nullopt;
  std::optional<int> best;
  float most = 0;
  for (const WeaponLevelModel* weapon :
       root->GetConstructionManager().AvailableWeaponLevelModels(CareerOfPlayer()))
    if (const float rate = weapon->BaseDamage * weapon->BaseAttackSpeed; weapon && rate > most) {
      most = rate;
      best = static_cast<int>(weapon->WeaponType);
    }
  return best;
}

// Stays well inside the ring, meets what comes from the caves inside it, and goes back to the door
// when none is near; the countdown before the defence is waited out on the spot.
bool Bot::HoldRing(const Tower& tower) {
  PlayerPresenter* player = Player();
  GameCenter* root = Root();
  if (!player || !root) return false;
  if (Dismount()) return true;
  if (tower.IsPreparing()) {
    Pass(kLook);
    return true;
  }
  const engine::Vec3 centre = tower.GetObject().Position();
  const float inside = tower.CurrentDistance() * kRingShare;
  const engine::Vec3 from = player->GetObject().Position();
  const Enemy* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const Enemy* enemy : root->GetCreatureManager().AllEnemies()) {
    if (!enemy || !enemy->IsAlive() || Distance(enemy->GetObject().Position(), centre) > inside) continue;
    if (const float distance = Distance(enemy->GetObject().Position(), from); distance < best) {
      best = distance;
      nearest = enemy;
    }
  }
  const float reach = player->AttackRange() * kReachShare;
  if (nearest && best >= reach) return WalkTo(nearest->GetObject().Position(), reach);
  if (!nearest && WalkTo(centre + engine::Vec3(0, 0, -kTowerDoor), kTowerStand)) return true;
  Pass(kLook);
  return true;
}

// A camp whose next level waits for the player to come in, as after a level won or a refresh sat
// out: with nothing to fight at the gate or in the yard for a while, into the yard's middle, or
// from inside out past the gate and back.
bool Bot::ReenterCamp(const std::string& camp, bool atGate) {
  const IslandSite* site = IslandLayout::Instance().FindSite(camp);
  const std::optional<engine::Vec3> gate = Quest::JudgeCampJudgeGuidePosition(camp);
  if (!site || !gate) return false;
  if (!campWay_) {
    if (!atGate) return false;
    idleAtCamp_ += kLook;
    if (idleAtCamp_ < kIdleAtCamp) return false;
    const engine::Vec3 middle = IslandEnemyLocations::CampYardCenter(*site, IslandLayout::Instance());
    const float yaw = glm::radians(site->yaw);
    const bool inside = Distance(middle, PlayerAt()) < IslandEnemyLocations::kCampYardRadius;
    campWay_ = inside ? *gate + engine::Vec3(std::sin(yaw), 0, std::cos(yaw)) * kOutsideCamp : middle;
  }
  if (WalkTo(*campWay_, kArrived)) return true;
  campWay_.reset();
  idleAtCamp_ = 0;
  return false;
}

bool Bot::Dismount() {
  const PlayerPresenter* player = Player();
  if (!player || !player->IsRiding()) return false;
  return hands_.tap("RidingButton");
}

// Up to the tree or stone the guide picks, and stand by it while the axe works.
bool Bot::Harvest(std::optional<GoodsType> goods) {
  const Quest* quest = Current();
  PlayerPresenter* player = Player();
  if (!quest || !player) return false;
  if (Dismount()) return true;
  auto [target, portal] = quest->LeadPosition();
  if (goods) {
    // No guide for this: the nearest node the axe can take, as the guide would pick it.
    const Resource* node = player->ClosestResource(
        *goods == GoodsType::Stone ? GameConstant::ResourceType::Stone : GameConstant::ResourceType::Tree,
        kNearSide);
    target.reset();
    portal.reset();
    if (node) target = std::pair{node->GetObject().Position(), 0.f};
  }
  if (portal) return WalkTo(portal->first, kArrived);
  if (!target) return false;
  const float reach = player->AttackRange() * kReachShare;
  if (WalkTo(target->first, reach)) return true;
  // The axe works ahead only: turn to a node behind.
  const engine::Vec3 from = PlayerAt();
  const engine::Vec3 forward = player->Forward();
  const engine::Vec2 to(target->first.x - from.x, target->first.z - from.z);
  if (glm::dot(engine::SafeNormalize(engine::Vec2(forward.x, forward.z)), engine::SafeNormalize(to)) <
      kAhead) {
    hands_.stick(to.x, to.y, kTurn);
    return true;
  }
  Pass(kLook);
  return true;
}

// With enemies about (those of the camp the quest is for, or any near the player that comes for
// him), close in on the nearest live one until it is within reach, and stand there while the
// weapon works.
bool Bot::Fight(const std::string& area) {
  PlayerPresenter* player = Player();
  GameCenter* root = Root();
  if (!player || !root) return false;
  const engine::Vec3 from = player->GetObject().Position();
  const Enemy* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const Enemy* enemy : root->GetCreatureManager().AllEnemies()) {
    if (!enemy || !enemy->IsAlive()) continue;
    const float distance = Distance(enemy->GetObject().Position(), from);
    const bool ours = !area.empty() && enemy->AreaID() == area;
    // On the way to the quest's own fight only what comes for the player is fought; a closed
    // camp's guards are met inside its walls, by the quest for that camp only.
    const bool after = enemy->Target() == &player->GetObject();
    if (!ours && (!after || distance > kEnemySearch || enemy->AreaID().starts_with("Camp_"))) continue;
    if (distance < best) {
      best = distance;
      nearest = enemy;
    }
  }
  if (!nearest) return false;
  if (Dismount()) return true;
  if (best < player->AttackRange() * kReachShare) {
    // The gauge filled by the blows goes off as the finger leaves the stick: a nudge at the enemy.
    if (player->Energy() > PlayerCombat::kMasterStrokeThreshold) {
      const engine::Vec3 to = nearest->GetObject().Position() - from;
      hands_.stick(to.x, to.z, kTurn);
    }
    Pass(kLook);
    return true;
  }
  return WalkTo(nearest->GetObject().Position(), player->AttackRange() * kReachShare);
}

// A step towards the point; false once within `near` of it.
bool Bot::WalkTo(engine::Vec3 target, float near) {
  PlayerPresenter* player = Player();
  if (!player) return false;
  const engine::Vec3 from = player->GetObject().Position();
  if (Distance(target, from) < near) return false;
  // The prologue's walk is straight; after it the way goes round gaps and over bridges.
  QuestsManager* quests = Quests();
  const engine::Vec3 toward = quests && quests->EarlyAccessFinished() ? route_.Next(from, target) : target;
  const engine::Vec2 way(toward.x - from.x, toward.z - from.z);
  // Held up by something in the way: step aside, one side and then the other. Headway counts
  // over the whole window, so a body sliding to and fro round a corner counts as held up.
  if (std::hypot(from.x - lastX_, from.z - lastZ_) > kHeadway) {
    lastX_ = from.x;
    lastZ_ = from.z;
    stalledSeconds_ = 0;
  } else if (stalledSeconds_ > kStallSeconds) {
    lastX_ = from.x;
    lastZ_ = from.z;
    sidestep_ = -sidestep_;
    // What held the player up is remembered, and the way planned round it.
    const engine::Vec2 ahead = engine::SafeNormalize(way) * kBlockAhead;
    if (quests && quests->EarlyAccessFinished())
      route_.Block(engine::Vec2(from.x + ahead.x, from.z + ahead.y), kBlockRadius);
    hands_.stick(-way.y * static_cast<float>(sidestep_), way.x * static_cast<float>(sidestep_), kSidestep);
    stalledSeconds_ = 0;
    return true;
  }
  hands_.stick(way.x, way.y, kStride);
  stalledSeconds_ += static_cast<float>(kStride);
  return true;
}

}  // namespace bot
