/*
 * Holds a fixed table from finished quest ids to the constructions they show and make usable. Of
 * searches the table that All builds on its first call, so the pointers it returns stay valid
 * while the program runs.
 */
#include "progression/quest/QuestConstructionEffects.h"

#include "progression/quest/QuestsManager.h"
#include "world/construction/ConstructionManager.h"

using Item = QuestsManager::QuestItemModel;

const std::vector<QuestConstructionEffects>& QuestConstructionEffects::All() {
  using C = ConstructionManager::Keys;
  using Q = Item::SpecialQuestIDKey;
  // The second column is revealed, the third enabled. A construction may appear in several rows,
  // as the mount fence does, but a quest id needs a single row.
  static const std::vector<QuestConstructionEffects> kAll = {
      {Q::WORKER_HOUSE_BUILD_ENABLE, {C::WORKER_HOUSE_ID}, {}},
      {Q::STATUE_BUILD_ENABLE, {C::STATUE_ID}, {}},
      {Q::WARRIOR_HOUSE_BUILD_ENABLE, {C::WARRIOR_HOUSE_ID}, {}},
      {Q::WARRIOR_HOUSE_BUILT, {C::MOUNT_FENCE_ID}, {}},
      {Q::MOUNT_FENCE_BUILD_ENABLE, {C::MOUNT_FENCE_ID}, {}},
      {Q::PUT_ONT_WARRIOR_HAT, {C::BRIDGE_0_1, C::BRIDGE_0_2, C::BRIDGE_1_6}, {}},
      {Q::WARRIOR_HOUSE_TRIGGER_ENABLE, {}, {C::WARRIOR_HOUSE_ID}},
      {Q::WORKER_HOUSE_TRIGGER_ENABLE, {}, {C::WORKER_HOUSE_ID}},
      {Q::STATUE_TRIGGER_ENABLE, {}, {C::STATUE_ID}},
      {Q::HUNTER_HOUSE_BUILD_ENABLE, {C::HUNTER_HOUSE_ID}, {}},
      {Q::HUNTER_HOUSE_TRIGGER_ENABLE, {}, {C::HUNTER_HOUSE_ID}},
      {Q::SHOP_BUILD_ENABLE, {C::SHOP_ID}, {}},
      {Q::WOOD_PLANK_MACHINE_BUILD_ENABLE, {C::WOOD_FACTORY}, {}},
      {Q::STONE_BRICK_MACHINE_BUILD_ENABLE, {C::STONE_FACTORY}, {}},
  };
  return kAll;
}

// The first matching row wins, so a second row with the same id would never be found.
const QuestConstructionEffects* QuestConstructionEffects::Of(std::string_view questId) {
  for (const QuestConstructionEffects& entry : All())
    if (entry.questId == questId) return &entry;
  return nullptr;
}
