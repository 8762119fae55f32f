/*
 * Gathers a snapshot of the running game as one JSON object. Scene, time and errors come from the
 * game's context, while the player, goods, quest and enemies are reached through CurrentPlayer and
 * GameCenter. Those helpers answer null or an empty container while their source isn't there, so
 * the report keeps the same top-level fields before play has begun.
 */
#include "StateReport.h"

#include "app/Game.h"
#include "combat/CreatureManager.h"
#include "combat/enemy/Enemy.h"
#include "combat/enemy/EnemyModel.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "data/EnemySO.h"
#include "data/WeaponLevelModel.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"
#include "shell/data/PlayerModel.h"
#include "shell/dialog/DialogManager.h"
#include "shell/package/PackageManager.h"
#include "world/construction/ConstructionReport.h"

namespace drive {

using nlohmann::json;

namespace {

json Vector(engine::Vec3 v) {
  return json::array({v.x, v.y, v.z});
}

json Player() {
  PlayerPresenter* player = CurrentPlayer();
  if (!player) return nullptr;
  json report{{"position", Vector(player->GetObject().Position())}};
  // Without a model these four fields are left out, not set to null, so a reader must check that
  // they exist.
  if (const PlayerModel* model = player->Model()) {
    const WeaponLevelModel* weapon = model->WeaponLevelModel();
    report["hp"] = model->HP;
    // The second argument is what comes back for a value the enum doesn't describe, here an empty
    // string.
    report["career"] = boost::describe::enum_to_string(model->CareerType(), "");
    // ID and level in one word: "Bow" at level 3 gives "Bow_3". Both branches are wrapped in json
    // because ?: needs a common type.
    report["weapon"] = weapon ? json(weapon->ID + "_" + std::to_string(weapon->Level)) : json(nullptr);
    report["level"] = model->Level;
  }
  report["riding"] = player->IsRiding() ? json(player->CurrentMountID()) : json(nullptr);
  return report;
}

json Goods() {
  json goods = json::object();
  // Asked before Instance, here and in the helpers below; an empty object then means no goods yet.
  if (!GameCenter::IsNotNull()) return goods;
  for (const auto& [type, count] : GameCenter::Instance()->GetPackageManager().GoodsDict())
    goods[std::string(GoodsTypeName(type))] = count;
  return goods;
}

// Each live enemy: its kind, area, place and health.
json Enemies() {
  json enemies = json::array();
  if (!GameCenter::IsNotNull()) return enemies;
  for (const Enemy* enemy : GameCenter::Instance()->GetCreatureManager().AllEnemies()) {
    const EnemyModel* model = enemy->Model();
    // An enemy without a model has no kind or health to report, so it is left out.
    if (!model) continue;
    enemies.push_back({{"id", model->MetaModel().PrefabName},
                       {"area", enemy->AreaID()},
                       {"position", Vector(enemy->GetObject().Position())},
                       {"hp", model->HP},
                       {"target", enemy->Target() != nullptr}});
  }
  return enemies;
}

// The current quest, or null when none is current.
json Quest() {
  if (!GameCenter::IsNotNull()) return nullptr;
  const QuestsManager& quests = GameCenter::Instance()->GetQuestsManager();
  const QuestsManager::QuestItemModel* quest = quests.CurrentQuestItemModel();
  if (!quest) return nullptr;
  return json{{"id", quest->QuestID},
              {"index", quests.currentQuestIndex},
              {"total", quests.TotalQuestCount()},
              {"progress", quest->CurrentFinishCount()},
              {"target", quest->QuestFinishParam()},
              {"status", boost::describe::enum_to_string(quest->CurrentQuestStatus(), "")}};
}

}  // namespace

// "ok" has to be in here, since Execute counts an answer without it as failed. Dispatch replaces
// "errors" with a list that includes earlier launches.
json StateReport(app::Game& game) {
  engine::Context& context = game.Ctx();
  return json{
      {"ok", true},
      {"scene", context.GetWorld().ActiveScene().Name()},
      {"time", context.GetClock().Time()},
      {"player", Player()},
      {"goods", Goods()},
      {"quest", Quest()},
      {"dialogs", DialogManager::ShowingDialogNames()},
      {"enemies", Enemies()},
      {"constructions", ConstructionReport()},
      {"errors", context.GetLog().Errors()},
  };
}

}  // namespace drive
