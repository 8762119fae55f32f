/*
 * Answers camp questions by reading the quest manager through GameCenter, keeping no state of its
 * own. While GameCenter is absent, the quest-based checks return false, so callers need no check
 * of their own.
 */
#include "economy/camp/CampRules.h"

#include <boost/describe/enum_to_string.hpp>

#include "economy/camp/CampManager.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"

namespace CampRules {

bool EarlyAccessFinished() {
  return GameCenter::IsNotNull() && GameCenter::Instance()->GetQuestsManager().earlyAccessFinished;
}

bool CampCanGenEnemy() {
  return GameCenter::IsNotNull() && GameCenter::Instance()->GetQuestsManager().CampCanGenEnemy();
}

const char* FreedWarehouse(std::string_view campID) {
  if (campID == "Camp_1_2") return "WareHouse_6";
  if (campID == "Camp_1_3") return "WareHouse_7";
  return nullptr;
}

// Compares the enumerator's name as text, so questType must match its spelling exactly. A current
// quest without a MetaModel matches nothing.
bool CurrentQuestIsFor(std::string_view questType, std::string_view campID) {
  if (!GameCenter::IsNotNull()) return false;
  const QuestsManager::QuestItemModel* current =
      GameCenter::Instance()->GetQuestsManager().CurrentQuestItemModel();
  if (!current || !current->MetaModel) return false;
  return boost::describe::enum_to_string(current->MetaModel->QuestType, "") == questType &&
         current->MetaModel->QuestParam == campID;
}

}  // namespace CampRules
