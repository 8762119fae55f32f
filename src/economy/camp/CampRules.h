#pragma once
#include <string_view>

// What the quest chain decides for the camps.
namespace CampRules {

// The tutorial is over: boards, result dialogs, refresh waits and open camps are on.
bool EarlyAccessFinished();
// Closed camps may spawn: after the tutorial, or during its camp fight.
bool CampCanGenEnemy();
// The warehouse whose worker a conquered camp frees; null for other camps.
const char* FreedWarehouse(std::string_view campID);
// The current quest is of that type and names this camp.
bool CurrentQuestIsFor(std::string_view questType, std::string_view campID);

}  // namespace CampRules
