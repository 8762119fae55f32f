#include "progression/quest/QuestsManager.h"

using Item = QuestsManager::QuestItemModel;

std::vector<QuestsManager::QuestItemPtr> Item::TryAddStack(const std::shared_ptr<QuestItemModel>&) {
  return {};
}

std::pair<Item::GuidePoint, Item::GuidePoint> Item::LeadPosition() const {
  return {std::nullopt, std::nullopt};
}
