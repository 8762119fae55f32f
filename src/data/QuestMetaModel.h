#pragma once
#include <string>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "data/QuestType.h"

// One row of the quest table (also built at run time for generated sub-quests).
struct QuestMetaModel {
  enum class TipIslandType { None = 0, Display = 1 };
  enum class GuideType { None = 0, Arrow = 1, UI = 2 };

  // Equals the row's key.
  std::string QuestID;
  TipIslandType UITipIslandType = TipIslandType::None;
  std::string IconStr;
  std::string DescKey;
  ::QuestType QuestType = ::QuestType::None;
  // By quest type: a goods, weapon or career number as text, an id, or a named position.
  std::string QuestParam;
  // The count at which the quest is finished.
  int EntryQuestFinishParam = 0;
  GuideType LeadGuideType = GuideType::None;
  std::string QuestGroupStr;
  // Coins paid when the finished quest is claimed; 0 completes it without a claim.
  int RewardCoin = 0;
  int CompareStatueLevel = 0;
};
BOOST_DESCRIBE_ENUM(QuestMetaModel::TipIslandType, None, Display)
BOOST_DESCRIBE_ENUM(QuestMetaModel::GuideType, None, Arrow, UI)
BOOST_DESCRIBE_STRUCT(QuestMetaModel, (),
                      (QuestID, UITipIslandType, IconStr, DescKey, QuestType, QuestParam,
                       EntryQuestFinishParam, LeadGuideType, QuestGroupStr, RewardCoin, CompareStatueLevel))
