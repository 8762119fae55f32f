/*
 * Shows or hides its object by quest "4" and stages the princess's run while quest "3" is the
 * current one. With activeBeforeQuestFinished on, the object stands until "4" is finished; with it
 * off, it appears from then on, so two copies take turns. Quest changes drive it until "4" is
 * finished and the subscription ends. The player's arrival is recorded in the preferences and
 * hides the object.
 */
#include "shell/prologue/EarlyAccessFightTriggerPresenter.h"

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "progression/quest/CurrentQuests.h"
#include "progression/quest/QuestsManager.h"
#include "shell/helper/GameHelper.h"
#include "shell/hud/TriggerPresenter.h"
#include "shell/prologue/Princess.h"

BRISKTOR_COMPONENT(EarlyAccessFightTriggerPresenter);

void EarlyAccessFightTriggerPresenter::OnStart() {
  if (auto* trigger = GetObject().Get<TriggerPresenter>())
    trigger->OnPlayerEnter = [this] { OnPlayerEnter(); };
  QuestsManager* quests = CurrentQuests();
  if (!quests) return;
  if (quests->QuestIDFinished("4")) {
    GetObject().SetActive(!activeBeforeQuestFinished);
    return;
  }
  GetObject().SetActive(activeBeforeQuestFinished);
  // A copy that starts hidden subscribes as well, since this is how it learns when to appear.
  subscription_ = quests->QuestItemModelStatusChanged.Subscribe(
      [this](QuestsManager::QuestItemModel*) { OnStatusChanged(); });
}

void EarlyAccessFightTriggerPresenter::OnStatusChanged() {
  QuestsManager* quests = CurrentQuests();
  if (!quests) return;
  if (quests->QuestIDFinished("4")) {
    GetObject().SetActive(!activeBeforeQuestFinished);
    subscription_.Dispose();
    return;
  }
  if (quests->QuestIDFinished("3")) {
    // She is a child of this object but is removed by herself, as the object stays until quest "4"
    // is finished.
    if (princess_) princess_->GetObject().Destroy();
    return;
  }
  const QuestsManager::QuestItemModel* current = quests->CurrentQuestItemModel();
  if (!current || current->QuestID != "3" || princess_) return;
  const std::optional<engine::Vec3> spot = QuestsManager::QuestItemModel::JudgePosition(kSpotKey);
  if (!spot) return;
  engine::Object& made = Ctx().GetAssets().Instantiate(princessPrefab, &GetObject());
  made.SetPosition(*spot);
  // The target takes the spot's height so that she looks level. When both points coincide there is
  // no direction to face and she keeps her own.
  if (const engine::Vec3 away(princessRunsTowards.x, spot->y, princessRunsTowards.z); away != *spot)
    made.LookAt(away);
  princess_ = made.Get<Princess>();
  if (!princess_) return;
  const engine::Vec3 run = princessRunsTowards - *spot;
  // Measured on the ground, because Princess moves without height: 6 along x and 8 along z make a
  // run of 10. It must be set before LiftAndRun, which copies it at the start.
  princess_->runDistance = glm::length(engine::Vec2(run.x, run.z));
  princess_->LiftAndRun();
}

void EarlyAccessFightTriggerPresenter::OnPlayerEnter() {
  GameHelper::SetPlayerPrefForInt(QuestsManager::KeysPreStr() + kSpotKey, 1);
  GetObject().SetActive(false);
}
