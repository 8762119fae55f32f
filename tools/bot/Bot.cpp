#include "bot/Bot.h"

#include <cmath>

#include <fmt/format.h>

#include "combat/CreatureManager.h"
#include "combat/enemy/Enemy.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/scene/Object.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/prologue/EarlyAccessDialog.h"

namespace bot {

namespace {

using Status = QuestsManager::QuestItemModel::QuestStatus;

// Close enough to a guide point to stop walking: what quests count as arrived is closer still
// only for the story spots, whose triggers the walk runs into on its way.
constexpr float kArrived = 0.8f;
constexpr double kStride = 0.25;
constexpr double kLook = 0.3;
constexpr float kHeadway = 0.5f;
constexpr float kStallSeconds = 2;
constexpr double kSidestep = 0.75;
constexpr float kEnemySearch = 30;
constexpr float kReachShare = 0.8f;

QuestsManager* Quests() {
  GameCenter* root = GameCenter::IsNotNull() ? GameCenter::Instance() : nullptr;
  return root ? &root->GetQuestsManager() : nullptr;
}

PlayerPresenter* Player() {
  GameCenter* root = GameCenter::IsNotNull() ? GameCenter::Instance() : nullptr;
  return root ? root->GetCreatureManager().Player() : nullptr;
}

bool Done(const std::string& questID) {
  QuestsManager* quests = Quests();
  if (!quests) return false;
  if (questID == "end") return quests->TotalQuestCount() > 0 && !quests->CurrentQuestItemModel();
  return quests->QuestIDFinished(questID);
}

std::string Describe(const QuestsManager::QuestItemModel* quest) {
  if (!quest) return "no quest";
  const PlayerPresenter* player = Player();
  const engine::Vec3 at = player ? player->GetObject().Position() : engine::Vec3(0);
  const int status = static_cast<int>(quest->CurrentQuestStatus());
  return fmt::format("quest \"{}\" at {}/{} (status {}), the player at ({:.1f}, {:.1f}, {:.1f})",
                     quest->QuestID, quest->CurrentFinishCount(), quest->QuestFinishParam(), status, at.x,
                     at.y, at.z);
}

}  // namespace

std::optional<std::string> Bot::PlayUntil(const std::string& questID) {
  std::string lastQuest;
  double spent = 0;
  while (!Done(questID)) {
    QuestsManager* quests = Quests();
    const QuestsManager::QuestItemModel* quest = quests ? quests->CurrentQuestItemModel() : nullptr;
    const std::string id = quest ? quest->QuestID : std::string();
    if (id != lastQuest) {
      lastQuest = id;
      spent = 0;
    }
    if (spent > kQuestSeconds) return "stuck on " + Describe(quest);
    if (quests && !quest && quests->TotalQuestCount() > 0 && quests->CurrentFinishedQuestCount() > 0)
      return fmt::format("the chain ended before quest \"{}\"", questID);
    const double before = idleSeconds_;
    Step();
    spent += idleSeconds_ - before;
  }
  return std::nullopt;
}

void Bot::Step() {
  auto pass = [this](double seconds) {
    hands_.wait(seconds);
    idleSeconds_ += seconds;
  };
  // The wake-up chat wants a tap per bubble.
  if (DialogManager::IsDialogShowing<EarlyAccessDialog>()) {
    if (!hands_.tap("TapArea")) pass(kLook);
    return;
  }
  QuestsManager* quests = Quests();
  const QuestsManager::QuestItemModel* quest = quests ? quests->CurrentQuestItemModel() : nullptr;
  if (!quest) {
    pass(kLook);
    return;
  }
  if (quest->CurrentQuestStatus() == Status::FinishedAndNeedObtainReward) {
    if (!hands_.tap("ClaimButton")) pass(kLook);
    return;
  }
  if (!Walk() && !Close()) pass(kLook);
}

// With nowhere to go, a fight is on: close in on the nearest enemy until it is within reach.
bool Bot::Close() {
  PlayerPresenter* player = Player();
  GameCenter* root = GameCenter::IsNotNull() ? GameCenter::Instance() : nullptr;
  if (!player || !root) return false;
  const engine::Vec3 from = player->GetObject().Position();
  const Enemy* nearest = nullptr;
  float best = kEnemySearch;
  for (const Enemy* enemy : root->GetCreatureManager().AllEnemies()) {
    if (!enemy || !enemy->IsAlive()) continue;
    const engine::Vec3 at = enemy->GetObject().Position();
    if (const float distance = std::hypot(at.x - from.x, at.z - from.z); distance < best) {
      best = distance;
      nearest = enemy;
    }
  }
  if (!nearest || best < player->AttackRange() * kReachShare) return false;
  const engine::Vec3 at = nearest->GetObject().Position();
  hands_.stick(at.x - from.x, at.z - from.z, kStride);
  idleSeconds_ += kStride;
  return true;
}

// A step towards where the quest panel's arrow leads: the portal first, when there is one.
bool Bot::Walk() {
  QuestsManager* quests = Quests();
  const QuestsManager::QuestItemModel* quest = quests ? quests->CurrentQuestItemModel() : nullptr;
  PlayerPresenter* player = Player();
  if (!quest || !player || !quest->MetaModel) return false;
  if (quest->MetaModel->LeadGuideType != QuestMetaModel::GuideType::Arrow) return false;
  const auto [target, portal] = quest->LeadPosition();
  const auto& lead = portal ? portal : target;
  if (!lead) return false;
  const engine::Vec3 from = player->GetObject().Position();
  const engine::Vec2 way(lead->first.x - from.x, lead->first.z - from.z);
  if (std::hypot(way.x, way.y) < kArrived) return false;
  // Held up by something in the way: step aside, one side and then the other.
  if (std::hypot(from.x - lastX_, from.z - lastZ_) > kHeadway) {
    lastX_ = from.x;
    lastZ_ = from.z;
    stalledSeconds_ = 0;
  } else if (stalledSeconds_ > kStallSeconds) {
    sidestep_ = -sidestep_;
    hands_.stick(-way.y * static_cast<float>(sidestep_), way.x * static_cast<float>(sidestep_), kSidestep);
    idleSeconds_ += kSidestep;
    stalledSeconds_ = 0;
    return true;
  }
  hands_.stick(way.x, way.y, kStride);
  idleSeconds_ += kStride;
  stalledSeconds_ += static_cast<float>(kStride);
  return true;
}

}  // namespace bot
