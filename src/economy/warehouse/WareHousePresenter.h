#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/time/TimerHandle.h"
#include "world/construction/Construction.h"

class Resource;
class WareHouseInfoBillboardPresenter;
class WorkerAlly;
struct WarehouseStorageModel;

// A warehouse. Once built it stores what its worker brings, up to the capacity of its level,
// and hands its stock to the player who stands at it, faster the longer they stay. It owns its
// worker and puts it where the record's status says: waiting, following, parked or working.
class WareHousePresenter : public Construction {
 public:
  // The shared record of this warehouse, or none.
  WarehouseStorageModel* StorageModel() const;
  // Stores up to the capacity; a full warehouse takes nothing and tells nobody.
  void IncreaseResource(int value);
  // Everything stored goes to the player at once.
  void CollectResource();
  int RemainingCapacity() const;
  // Makes the worker when there is none and places it by status.
  void GenNPC();
  void CreateNpc();
  void RefreshNpcState();
  void PlayerCollectResource();

  WorkerAlly* Worker() const;
  bool InviteNpcNeedWatchAd() const { return inviteNpcNeedWatchAd; }
  engine::Object* NpcWaitInvitePos() const { return npcWaitInvitePos.Get(); }
  WareHouseInfoBillboardPresenter* Billboard() const;

  void RefreshState() override;
  void OnPlayerEnterInfoTrigger() override;
  void OnPlayerExitInfoTrigger() override;
  void OnPlayerEnterPreviewTrigger() override;
  void OnCreate() override;
  void OnStart() override;

 private:
  // False when no worker could be made.
  bool MakeWorker();
  void CollectTick(float& elapsedMS);

  engine::Handle<engine::Object> npcPutGoodsPos;
  engine::Handle<engine::Object> npcWaitInvitePos;
  std::vector<engine::Handle<engine::Object>> pathPos;
  std::vector<engine::Handle<Resource>> resourcesList;
  bool inviteNpcNeedWatchAd = false;
  engine::Handle<WareHouseInfoBillboardPresenter> wareHouseInfoBillboardPresenter;

  engine::TimerHandle collectTimer_;
  engine::Handle<WorkerAlly> workerAlly_;

  BOOST_DESCRIBE_CLASS(WareHousePresenter, (Construction), (), (),
                       (npcPutGoodsPos, npcWaitInvitePos, pathPos, resourcesList, inviteNpcNeedWatchAd,
                        wareHouseInfoBillboardPresenter))
};
