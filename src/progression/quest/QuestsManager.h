#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// The main-line quest chain: the table's quest ids, the finished ones and the quest stack whose
// top is the current quest.
class QuestsManager {
 public:
  // One quest on the stack: a row of the quest table, or a generated sub-quest.
  struct QuestItemModel {
    std::string QuestID;
    bool IsMainQuest = false;
  };

  // The quest on top of the stack; none before the first judgement and after the last quest.
  const QuestItemModel* CurrentQuestItemModel() const {
    return questStack_.empty() ? nullptr : &questStack_.back();
  }
  int CurrentFinishedQuestCount() const { return static_cast<int>(finishedQuestIDs_.size()); }
  bool QuestIDFinished(std::string_view questId) const {
    return std::find(finishedQuestIDs_.begin(), finishedQuestIDs_.end(), questId) != finishedQuestIDs_.end();
  }
  int TotalQuestCount() const { return static_cast<int>(allQuestIDs_.size()); }

  // Set for good once quest "7", the end of the tutorial, is finished.
  bool earlyAccessFinished = false;
  // Set once the last put-resource quest is finished; the factories stop counting puts then.
  bool putResourceQuestsFinished = false;

 private:
  std::vector<std::string> allQuestIDs_;
  std::vector<std::string> finishedQuestIDs_;
  std::vector<QuestItemModel> questStack_;
};
