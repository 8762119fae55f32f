#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/PreferenceStore.h"

// The prologue's eight quests; after them the hero starts at home.
inline constexpr int kTutorialQuestCount = 8;

// The stored quest progress of a player who has finished the first `finishedCount` quests of the
// table (ids "1" to "13" follow table order).
inline std::vector<std::pair<std::string, std::string>> QuestProgressPrefs(
    int finishedCount = kTutorialQuestCount) {
  std::string ids = "[";
  for (int id = 1; id <= finishedCount; ++id) ids += (id > 1 ? ",\"" : "\"") + std::to_string(id) + "\"";
  ids += "]";
  return {{"QK.VW.QM.SFQI", ids},
          {"QK.VW.QM.SRFQI", ids},
          {"QK.VW.QM.SFQIN", std::to_string(finishedCount)},
          {"QK.VW.QM.SQV", "4"}};
}

// Writes that progress unless the profile already holds quest progress of its own.
inline void PreparePastTutorial(platform::PreferenceStore& store) {
  if (store.Has("QK.VW.QM.SFQI")) return;
  for (const auto& [key, value] : QuestProgressPrefs()) {
    if (key == "QK.VW.QM.SFQIN")
      store.SetInt(key, std::stoi(value));
    else
      store.SetString(key, value);
  }
  store.Commit();
}
