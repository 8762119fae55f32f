/*
 * Runs a built warehouse around its shared record: the worker's deposits go in through
 * IncreaseResource, and goods leave for the player's package by ticks or all at once. The record
 * holds stock, goods type and the worker's status, while this class holds the worker and the
 * collecting timer. OnCreate gives the board its ID, OnStart brings the worker back as the status
 * says, and RefreshState reacts when the building is unlocked. The info trigger starts and stops
 * the ticks, and changes to the stock are followed by a redraw of the board.
 */
#include "economy/warehouse/WareHousePresenter.h"
#include "combat/player/CurrentPlayer.h"

#include <algorithm>
#include <memory>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "data/ConstructionItemModel.h"
#include "economy/ally/WorkerAlly.h"
#include "economy/warehouse/WareHouseInfoBillboardPresenter.h"
#include "economy/warehouse/WarehouseStorageModel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/Timer.h"
#include "foundation/NotificationCenter.h"
#include "foundation/sound/SEPlayer.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/data/SOCenter.h"
#include "shell/package/PackageManager.h"
#include "world/construction/ConstructionManager.h"
#include "world/loot/LootPresenter.h"
#include "world/loot/LootsManager.h"
#include "world/resource/Resource.h"

BRISKTOR_COMPONENT(WareHousePresenter);

namespace {

using Status = WarehouseStorageModel::BuildingStatus;
constexpr const char* kDonkeyCarPath = "SceneContainer/Buildings/DonkeyCar";
constexpr const char* kDonkeyCarWareHouse = "WareHouse_5";
constexpr float kCollectSeconds = 0.1f;
constexpr float kPickupJumpSeconds = 0.2f;

}  // namespace

// Looked up afresh on each call, and null when the dictionary has no entry for this ID, so callers
// check it. It comes from the writable centre because callers change the stock and status through
// it.
WarehouseStorageModel* WareHousePresenter::StorageModel() const {
  return SOCenter::Writable().ConstructionBuildingSoCenter().WarehouseStorageDict.Find(ConsID());
}

WorkerAlly* WareHousePresenter::Worker() const {
  return workerAlly_.Get();
}

WareHouseInfoBillboardPresenter* WareHousePresenter::Billboard() const {
  return wareHouseInfoBillboardPresenter.Get();
}

void WareHousePresenter::OnCreate() {
  Construction::OnCreate();
  // Done this early because RefreshState redraws the board, which finds its record by this ID.
  if (WareHouseInfoBillboardPresenter* board = wareHouseInfoBillboardPresenter.Get()) board->Init(consID);
}

void WareHousePresenter::OnStart() {
  Construction::OnStart();
  const WarehouseStorageModel* record = StorageModel();
  if (record && record->CurrentBuildingStatus != Status::NotShowing) CreateNpc();
}

void WareHousePresenter::RefreshState() {
  Construction::RefreshState();
  const ConstructionItemModel* model = ItemModel();
  const bool built = model && model->CurrentConsStatus() == ConstructionItemModel::ConsStatus::Unlocked;
  if (WareHouseInfoBillboardPresenter* board = wareHouseInfoBillboardPresenter.Get()) {
    board->GetObject().SetActive(built);
    if (built) board->RefreshView();
  }
  // Built by the player: the worker parked at the site goes to work.
  const WarehouseStorageModel* record = StorageModel();
  // A worker with another status, such as one still following the player, is left alone. Nothing
  // here remembers an earlier call, so StartWork can run again on later refreshes.
  if (WorkerAlly* worker = workerAlly_.Get();
      built && worker && record && record->CurrentBuildingStatus == Status::Built)
    worker->StartWork();
  // One particular warehouse brings out the donkey car once it is built; this method does not hide
  // the car again.
  if (built && consID == kDonkeyCarWareHouse)
    if (engine::Object* car = GetObject().GetWorld().FindByPath(kDonkeyCarPath)) car->SetActive(true);
}

void WareHousePresenter::OnPlayerEnterInfoTrigger() {
  Construction::OnPlayerEnterInfoTrigger();
  PlayerCollectResource();
  if (WareHouseInfoBillboardPresenter* board = wareHouseInfoBillboardPresenter.Get()) board->OnPlayEnter();
}

void WareHousePresenter::OnPlayerExitInfoTrigger() {
  Construction::OnPlayerExitInfoTrigger();
  // Without this the ticks would go on handing over goods after the player has left.
  collectTimer_.Cancel();
  if (WareHouseInfoBillboardPresenter* board = wareHouseInfoBillboardPresenter.Get()) board->OnPlayExit();
}

void WareHousePresenter::OnPlayerEnterPreviewTrigger() {
  Construction::OnPlayerEnterPreviewTrigger();
  WorkerAlly* worker = workerAlly_.Get();
  const WarehouseStorageModel* record = StorageModel();
  // Only a following worker is told to wait. The record's status is not changed here.
  if (worker && record && record->CurrentBuildingStatus == Status::FollowPlayer) worker->WaitingForBuild();
}

void WareHousePresenter::IncreaseResource(int value) {
  WarehouseStorageModel* record = StorageModel();
  // When nothing was stored, neither the board nor the observers of NpcPutResource need to hear of
  // it.
  if (!record || !record->Increase(value)) return;
  if (WareHouseInfoBillboardPresenter* board = wareHouseInfoBillboardPresenter.Get()) board->RefreshView();
  NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::NpcPutResource);
}

void WareHousePresenter::CollectResource() {
  WarehouseStorageModel* record = StorageModel();
  if (!record) return;
  // The player is credited with what TakeOut answers, so the package gains what the record gave
  // up.
  const int amount = record->TakeOut(record->CurrentStorage);
  GameCenter::Instance()->GetPackageManager().AddGoods(record->CurrentGoodsType, amount);
  if (WareHouseInfoBillboardPresenter* board = wareHouseInfoBillboardPresenter.Get()) board->RefreshView();
}

int WareHousePresenter::RemainingCapacity() const {
  const WarehouseStorageModel* record = StorageModel();
  // Stock of 60 against a capacity of 50 answers 0, not -10. A missing record also counts as
  // having no room.
  return record ? std::max(record->MaxStorage() - record->CurrentStorage, 0) : 0;
}

bool WareHousePresenter::MakeWorker() {
  const WarehouseStorageModel* record = StorageModel();
  if (!record) return false;
  // Any goods type other than stone gets a tree worker.
  const auto type = record->CurrentGoodsType == GoodsType::Stone ? GameConstant::ResourceType::Stone
                                                                 : GameConstant::ResourceType::Tree;
  WorkerAlly* worker = GameCenter::Instance()->GetCreatureManager().CreateWorkerAlly(type);
  if (!worker) return false;
  // Empty handles are dropped and the order of the rest is kept, so the worker is given no null
  // points or nodes.
  std::vector<engine::Object*> points;
  for (const auto& point : pathPos)
    if (point) points.push_back(point.Get());
  std::vector<Resource*> nodes;
  for (const auto& node : resourcesList)
    if (node) nodes.push_back(node.Get());
  worker->InitDestinations(*this, npcPutGoodsPos.Get(), points, nodes);
  // Set only after the worker has its destinations. The failed paths above leave it empty, so a
  // later call can try again.
  workerAlly_ = worker;
  return true;
}

// Unlike CreateNpc, this also works from NotShowing: it makes the worker first and then asks the
// record to move on to WaitingForInvite. If no worker can be made, the status stays untouched.
void WareHousePresenter::GenNPC() {
  WarehouseStorageModel* record = StorageModel();
  if (!record) return;
  if (!workerAlly_) {
    if (!MakeWorker()) return;
    record->TryChangeBuildStatus(Status::WaitingForInvite);
  }
  RefreshNpcState();
}

// Restores a worker for a status already reached and never changes that status; NotShowing makes
// nobody.
void WareHousePresenter::CreateNpc() {
  const WarehouseStorageModel* record = StorageModel();
  if (!record || record->CurrentBuildingStatus == Status::NotShowing) return;
  if (!workerAlly_ && !MakeWorker()) return;
  RefreshNpcState();
}

// Makes a missing worker once; when none can be made (no axe for the career) placing is skipped.
void WareHousePresenter::RefreshNpcState() {
  const WarehouseStorageModel* record = StorageModel();
  if (!record || record->CurrentBuildingStatus == Status::NotShowing) return;
  if (!workerAlly_ && !MakeWorker()) return;
  WorkerAlly& worker = *workerAlly_;
  engine::Object& body = worker.GetObject();
  // Where a status has a marker point and the point is missing, the worker stays where it is but
  // still enters its state.
  switch (record->CurrentBuildingStatus) {
    case Status::WaitingForInvite:
      if (engine::Object* point = npcWaitInvitePos.Get())
        body.SetPositionAndRotation(point->Position(), engine::LookRotation(-engine::kForward));
      worker.WaitingForInvite();
      break;
    case Status::FollowPlayer:
      // No placing here: a follower goes on from where it stands.
      worker.StartFollowingPlayer();
      break;
    case Status::WaitingToBuild:
      body.SetPositionAndRotation(GetObject().Position(), engine::LookRotation(-engine::kForward));
      worker.WaitingForBuild();
      break;
    case Status::Built:
      if (engine::Object* point = npcPutGoodsPos.Get())
        body.SetPositionAndRotation(point->Position(), engine::LookRotation(engine::kForward));
      worker.StartWork();
      break;
    case Status::NotShowing:
      break;
  }
}

void WareHousePresenter::PlayerCollectResource() {
  if (!StorageModel()) return;
  // A second entry without an exit must not leave two tickers taking goods.
  collectTimer_.Cancel();
  // Each visit gets its own clock, so the pace starts over when the player returns. It reads -100
  // on the first paying tick, then 0, then 100.
  auto elapsed = std::make_shared<float>(-100.0f);
  collectTimer_ = engine::Every(kCollectSeconds).FirstAtOnce().BoundTo(*this).Do([this, elapsed] {
    CollectTick(*elapsed);
  });
}

void WareHousePresenter::CollectTick(float& elapsedMS) {
  WarehouseStorageModel* record = StorageModel();
  if (!record) return;
  int amount = GameConstant::OnceConsumeCoin(record->CurrentStorage, record->MaxStorage(), elapsedMS);
  // Never more than is left: a step of 8 with 5 in stock takes 5.
  amount = std::min(amount, record->CurrentStorage);
  // An empty warehouse does not stop the timer or advance the clock, so goods the worker brings
  // while the player waits are handed over on a later tick.
  if (amount <= 0) return;
  const int taken = record->TakeOut(amount);
  GameCenter::Instance()->GetPackageManager().AddGoods(record->CurrentGoodsType, taken);
  WareHouseInfoBillboardPresenter* board = wareHouseInfoBillboardPresenter.Get();
  if (board) board->RefreshView();
  // One tick in milliseconds; it has to change together with kCollectSeconds.
  elapsedMS += 100;

  // The pickup only shows the move; the goods were credited above.
  PlayerPresenter* player = CurrentPlayer();
  LootsManager& loots = GameCenter::Instance()->GetLootsManager();
  const engine::Vec3 from = board ? board->GetObject().Position() : GetObject().Position();
  LootPresenter* pickup = loots.CreateSingleLoot(from, record->CurrentGoodsType, 0, true);
  if (!pickup || !player) return;
  engine::Handle<LootPresenter> held = pickup;
  engine::JumpTo(pickup->GetObject(), player->GetObject().Position(), 2, 1, kPickupJumpSeconds)
      .Unscaled()
      .BoundTo(pickup->GetObject())
      .OnComplete([held] {
        SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::CollectGoods);
        // The jump can land after the pickup or the game centre is gone, so both are looked up
        // again; Existing is checked for null first.
        if (LootPresenter* landed = held.Get())
          if (GameCenter* root = GameCenter::Existing()) root->GetLootsManager().AddToFlyDict(*landed);
      });
}
