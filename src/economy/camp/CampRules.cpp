#include "economy/camp/CampRules.h"

#include "economy/camp/CampManager.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"

namespace CampRules {

bool EarlyAccessFinished() {
  return GameCenter::IsNotNull() && GameCenter::Instance()->GetQuestsManager().earlyAccessFinished;
}

bool CampCanGenEnemy() {
  if (!GameCenter::IsNotNull()) return false;
  const QuestsManager& quests = GameCenter::Instance()->GetQuestsManager();
  if (quests.earlyAccessFinished) return true;
  const QuestsManager::QuestItemModel* current = quests.CurrentQuestItemModel();
  return current && current->QuestID == CampManager::TUTORIAL_QUEST_ID;
}

const char* FreedWarehouse(std::string_view campID) {
  if (campID == "Camp_1_2") return "WareHouse_6";
  if (campID == "Camp_1_3") return "WareHouse_7";
  return nullptr;
}

bool CurrentQuestIsFor(std::string_view, std::string_view) {
  // The quest stack carries no types or parameters yet, so no quest names a camp.
  return false;
}

}  // namespace CampRules
