#pragma once
#include <string_view>
#include <vector>

// The constructions a finished main quest shows (their price board appears) and makes usable
// (their dialog opens), beside its other effects. Rows that build a construction show it
// themselves; these are the ones the chain opens ahead of their own rows.
struct QuestConstructionEffects {
  std::string_view questId;
  std::vector<const char*> revealed;
  std::vector<const char*> enabled;

  static const std::vector<QuestConstructionEffects>& All();
  // The entry of a quest id; null for an id that opens nothing.
  static const QuestConstructionEffects* Of(std::string_view questId);
};
