#include "bot/Bot.h"

#include <utility>

#include <fmt/format.h>

#include "bot/BotSight.h"
#include "progression/arena/ArenaManager.h"
#include "progression/quest/QuestsManager.h"
#include "progression/tower/Tower.h"
#include "shell/GameCenter.h"
#include "shell/package/PackageManager.h"

namespace bot {

namespace {

constexpr float kGateNear = 2;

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
      boardNudges_ = 0;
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
  if (type == QuestType::TryUpgradeConstruction || type == QuestType::UpgradeConstruction) {
    if (hands_.tap(param + "/UpgradeBtn") || hands_.tap(param + "/BoardUpgradeButton")) return true;
    if (NudgeToBoard(param)) return true;
  }
  // Nowhere to go: a fight may be on around the player.
  return Fight(area);
}

}  // namespace bot
