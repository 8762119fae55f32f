/*
 * Shows or hides the object by one quest: OnStart applies the finished side at once when the quest
 * is already done, and otherwise applies the unfinished side and listens until a status change
 * finds it finished.
 */
#include "progression/quest/QuestIDDifferentPresenter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "shell/GameCenter.h"

BRISKTOR_COMPONENT(QuestIDDifferentPresenter);

bool QuestIDDifferentPresenter::QuestFinished(const std::string& questId) {
  GameCenter* root = GameCenter::Instance();
  return root && root->GetQuestsManager().QuestIDFinished(questId);
}

void QuestIDDifferentPresenter::OnStart() {
  if (QuestFinished(specialQuestID)) {
    GetObject().SetActive(!activeBeforeQuestFinished);
    return;
  }
  GetObject().SetActive(activeBeforeQuestFinished);
  // Keeps listening while hidden: the subscription lives as long as the component.
  subscription_ = GameCenter::Instance()->GetQuestsManager().QuestItemModelStatusChanged.Subscribe(
      [this](QuestsManager::QuestItemModel* quest) { OnQuestItemModelStatusChanged(quest); });
}

void QuestIDDifferentPresenter::OnQuestItemModelStatusChanged(QuestsManager::QuestItemModel*) {
  // The change may concern another quest, so the argument is ignored and specialQuestID is asked
  // again.
  if (!QuestFinished(specialQuestID)) return;
  GetObject().SetActive(!activeBeforeQuestFinished);
  subscription_.Dispose();
}
