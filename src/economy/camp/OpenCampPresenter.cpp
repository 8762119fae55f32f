/*
 * Runs one open camp from spawning its guards to paying out its box. OnStart ties the presenter to
 * its model and enemy area; entering the generation area then brings the guards once refreshTime
 * has passed, and leaving it removes them. Killing them all unlocks the box and starts the next
 * wait, and opening the box pays the loot. inert_ holds most handlers back until both model and
 * area are found.
 */
#include "economy/camp/OpenCampPresenter.h"
#include "combat/player/CurrentPlayer.h"

#include "combat/CreatureManager.h"
#include "combat/enemy/EnemyArea.h"
#include "combat/player/PlayerPresenter.h"
#include "economy/camp/Box.h"
#include "economy/camp/CampRules.h"
#include "economy/camp/OpenCampManager.h"
#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/time/Timer.h"
#include "foundation/sound/SEPlayer.h"
#include "services/analytics/Tracker.h"
#include "shell/GameCenter.h"
#include "shell/data/Containers.h"
#include "shell/dialog/DialogManager.h"
#include "shell/package/PackageManager.h"
#include "shell/tips/TipContainer.h"
#include "world/box/SpecialLootInfoDialog.h"
#include "world/island/IslandLayout.h"
#include "world/loot/LootsManager.h"

BRISKTOR_COMPONENT(OpenCampPresenter);

namespace {

// Called from loot callbacks that may run later, so the player and the tip container are looked up
// afresh, and no tip shows if either is missing.
void ShowTip(GoodsType goods, int amount) {
  PlayerPresenter* player = CurrentPlayer();
  Containers* containers = Containers::Instance();
  TipContainer* tips = containers ? containers->GetTipContainer() : nullptr;
  if (player && tips) tips->ShowNumberTipWithIcon(goods, player->GetObject().Position(), amount, true);
}

}  // namespace

double OpenCampPresenter::Now() const {
  return Ctx().GetClock().Time();
}

engine::Vec3 OpenCampPresenter::GetBoxPos() const {
  return box ? box->GetObject().Position() : GetObject().Position();
}

void OpenCampPresenter::OnCreate() {
  // A camp without a site in the island layout keeps the pose it was placed with.
  if (const IslandSite* site = IslandLayout::Instance().FindSite(id))
    GetObject().SetPositionAndRotation(site->position, engine::Euler(0, site->yaw, 0));
}

void OpenCampPresenter::OnStart() {
  GameCenter* root = GameCenter::Existing();
  if (!root) return;
  OpenCampManager& camps = root->GetOpenCampManager();
  // Registered before the checks below, so GetBoxPos finds even a camp that stays inert.
  camps.AddCamp(*this);
  if (box) box->Lock();
  model_ = camps.GetModel(id);
  EnemyArea* area = root->GetCreatureManager().GetEnemyArea(id);
  if (!model_ || !area) {
    // Kept inert with its box locked.
    engine::LogError("open camp {} has no {}", id, model_ ? "enemy area" : "record");
    return;
  }
  // Must come before the calls at the end of this method: ForceCreateEnemies and
  // OnPlayerEnterGenArea return at once while the camp is inert.
  inert_ = false;
  area->OnPlayerEnterActivityArea.Subscribe(*this, [this](bool enter) { OnPlayerEnterActivityArea(enter); });
  area->OnPlayerEnterGenArea.Subscribe(*this, [this](bool enter) { OnPlayerEnterGenArea(enter); });
  area->OnEnemiesAllDead.Subscribe(*this, [this] { OnEnemiesAllDead(); });
  if (box) box->OnOpened = [this] { OnBoxOpend(); };
  enemyLocationInfos = area->enemyLocationInfos();
  if (CampRules::CurrentQuestIsFor("OpenTreasure", id)) {
    if (model_->Flags().BoxCanBeOpened) {
      area->ClearEnemy();
      // With an endless wait, walking in cannot bring guards that would lock the waiting box
      // again. A forced call still can, as it moves refreshTime into the past.
      refreshTime = std::numeric_limits<double>::infinity();
      if (box) box->UnLock();
    }
  } else {
    // A box left unopened in an earlier run stays shut and its guards come back.
    model_->Flags().BoxCanBeOpened = false;
  }
  // Picks up a call made before this presenter started; the subscription below takes the later
  // ones.
  if (model_->NeedForceCreateEnemies) ForceCreateEnemies();
  model_->OnForceCreateEnemies.Subscribe(*this, [this] { ForceCreateEnemies(); });
  // Covers a player who is already inside the area when the camp starts.
  if (area->IsPlayerInGenArea()) OnPlayerEnterGenArea(true);
}

void OpenCampPresenter::OnPlayerEnterGenArea(bool enter) {
  if (inert_) return;
  // A camp whose interval is zero or less brings no guards on entry unless a forced call is
  // pending. Entering too early takes the else branch, just like leaving.
  const bool canCome = model_->Record().RefreshInterval > 0 || model_->NeedForceCreateEnemies;
  if (enter && CampRules::EarlyAccessFinished() && canCome && Now() >= refreshTime) {
    CreateEnemies();
  } else {
    ClearEnemies();
  }
}

void OpenCampPresenter::CreateEnemies() {
  GameCenter* root = GameCenter::Existing();
  if (!root || inert_) return;
  // New guards mean the box has to be earned again, so the lock and the flag are reset together.
  if (box) box->Lock();
  model_->Flags().BoxCanBeOpened = false;
  // Clearing first makes a repeated call replace the guards instead of doubling them.
  ClearEnemies();
  for (const auto& [index, enemy] : model_->Record().SingleEnemyConfigs) {
    // The config key is an index into the area's locations: with 4 of them, keys 0 to 3 spawn and
    // key 4 is skipped.
    if (index < 0 || index >= static_cast<int>(enemyLocationInfos.size())) continue;
    root->GetCreatureManager().GetEnemy(enemy, GameConstant::CreatureBelonging::OpenCamp,
                                        enemyLocationInfos[static_cast<size_t>(index)], id);
  }
}

void OpenCampPresenter::ClearEnemies() {
  GameCenter* root = GameCenter::Existing();
  if (EnemyArea* area = root ? root->GetCreatureManager().GetEnemyArea(id) : nullptr) area->ClearEnemy();
}

// Only the guards' targets change here; removing the guards is left to the generation area's
// handler.
void OpenCampPresenter::OnPlayerEnterActivityArea(bool enter) {
  GameCenter* root = GameCenter::Existing();
  EnemyArea* area = root ? root->GetCreatureManager().GetEnemyArea(id) : nullptr;
  if (!area) return;
  if (enter) {
    area->AllEnemyStartFindPlayer();
  } else {
    area->ClearAllEnemyTarget();
  }
}

void OpenCampPresenter::OnEnemiesAllDead() {
  GameCenter* root = GameCenter::Existing();
  if (!root || inert_) return;
  if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShot(SEPlayer::SoundEffectType::BattleSucceed);
  // The wait runs from the last guard's death: cleared at 100 s with an interval of 300, the camp
  // can refill on an entry from 400 s on.
  refreshTime = Now() + model_->Record().RefreshInterval;
  root->GetLootsManager().ClearLootsForArea(id);
  if (box) box->UnLock();
  model_->Flags().BoxCanBeOpened = true;
  Tracker::Send("open_camp", "clear", id);
}

void OpenCampPresenter::ForceCreateEnemies() {
  GameCenter* root = GameCenter::Existing();
  if (!root || inert_) return;
  refreshTime = Now() - 1;
  EnemyArea* area = root->GetCreatureManager().GetEnemyArea(id);
  // Guards already standing are left alone, and with the player outside nothing spawns yet; a
  // later entry finds the wait already over.
  if (area && area->Enemies().empty() && area->IsPlayerInGenArea()) CreateEnemies();
  model_->NeedForceCreateEnemies = false;
}

void OpenCampPresenter::OnBoxOpend() {
  GameCenter* root = GameCenter::Existing();
  if (!root || inert_) return;
  model_->Flags().BoxCanBeOpened = false;
  PlayerPresenter* player = CurrentPlayer();
  engine::Object* target = player ? &player->GetObject() : nullptr;
  const engine::Vec3 from = GetBoxPos() + engine::Vec3(0, 0.8f, 0);
  const bool questCalls =
      CampRules::CurrentQuestIsFor("OpenTreasure", id) || CampRules::CurrentQuestIsFor("ClearOpenCamp", id);
  // A matching quest guarantees the special items, and otherwise a random draw decides. Once
  // given, the cleared flag limits later boxes to the normal loot.
  if (model_->Flags().HaveSpecialLoots && (questCalls || Ctx().GetRandom().Unit() < SPECIAL_CHANCE)) {
    for (const auto& [goods, unused] : model_->Record().SpecialLoots) {
      // Special items enter the package at once, one of each whatever the record's value, and the
      // callback only shows them. Normal loot below is added in its callback instead.
      root->GetPackageManager().AddGoods(goods, 1);
      const GoodsType special = goods;
      root->GetLootsManager().CreateLootAndCollect(goods, from, 1, 1, target, [special] {
        ShowTip(special, 1);
        if (auto* dialog = DialogManager::GetDialog<SpecialLootInfoDialog>())
          dialog->Init(special, nullptr).Show();
      });
    }
    model_->Flags().HaveSpecialLoots = false;
  }
  for (const LootModel& row : model_->Record().NormalLootModel) {
    // Plain copies, because the callback may run after this loop has moved on.
    const GoodsType goods = row.GoodsType;
    const int value = row.Value;
    root->GetLootsManager().CreateLootAndCollect(goods, from, value, 10, target, [goods, value] {
      // GameCenter is fetched again, as the root captured at opening time may be gone when the
      // loot is collected.
      if (GameCenter* again = GameCenter::Existing()) again->GetPackageManager().AddGoods(goods, value);
      ShowTip(goods, value);
    });
  }
  Tracker::Send("open_camp", "open_box", id);
}
