#pragma once
#include <string>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "progression/quest/QuestsManager.h"

// Shows its object on one side of a quest's completion only: a barrier that goes once the quest is
// finished, or a prop that comes with it.
class QuestIDDifferentPresenter : public engine::Component {
 public:
  void OnStart() override;
  void OnQuestItemModelStatusChanged(QuestsManager::QuestItemModel* quest);

  std::string specialQuestID;
  // Shown before the quest is finished, and hidden after it; or the opposite.
  bool activeBeforeQuestFinished = true;

  BOOST_DESCRIBE_CLASS(QuestIDDifferentPresenter, (engine::Component),
                       (specialQuestID, activeBeforeQuestFinished), (), ())

 private:
  static bool QuestFinished(const std::string& questId);

  engine::Subscription subscription_;
};
