/*
 * Spawns the villagers as children of its own object, so that switching off this one object hides
 * them all. That happens on the first quest change that finds earlyAccessFinished set.
 */
#include "shell/prologue/EarlyAccessNpcBuildPresenter.h"

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "progression/quest/CurrentQuests.h"
#include "progression/quest/QuestsManager.h"

BRISKTOR_COMPONENT(EarlyAccessNpcBuildPresenter);

void EarlyAccessNpcBuildPresenter::OnStart() {
  QuestsManager* quests = CurrentQuests();
  // When the prologue is already over, nothing is spawned or subscribed.
  if (!quests || quests->earlyAccessFinished) {
    GetObject().SetActive(false);
    return;
  }
  GetObject().SetActive(true);
  for (const Placement& placement : kPlacements) {
    engine::Object& npc = Ctx().GetAssets().Instantiate(npcObj, &GetObject());
    npc.SetPositionAndRotation(placement.position, engine::Euler(0, placement.yaw, 0));
  }
  subscription_ = quests->QuestItemModelStatusChanged.Subscribe(
      [this](QuestsManager::QuestItemModel*) { OnStatusChanged(); });
}

void EarlyAccessNpcBuildPresenter::OnStatusChanged() {
  QuestsManager* quests = CurrentQuests();
  // Quest changes during the prologue end here and leave the villagers standing.
  if (!quests || !quests->earlyAccessFinished) return;
  GetObject().SetActive(false);
  subscription_.Dispose();
}
