#pragma once
#include <vector>

#include "data/GoodsType.h"
#include "economy/factory/FactoryModel.h"
#include "engine/core/Handle.h"
#include "engine/time/TimerHandle.h"
#include "world/construction/Construction.h"

class FactoryBillboardPresenter;
class LootPresenter;
namespace engine {
class ParticleSystem;
}

// A wood or stone factory: the player puts raw goods in at its put area, it turns every two of
// them into one product every 5 s, and the player takes the products out at its collect area.
// Both kinds of goods lie in visible piles on the building.
class FactoryPresenter : public Construction {
 public:
  static constexpr int SHOW_RESOURCES_MAX_COUNT = 40;
  static constexpr int SHOW_PRODUCT_MAX_COUNT = 30;
  static constexpr float kWorkSeconds = 1;
  static constexpr float kTransferSeconds = 0.1f;
  static constexpr int kStepsPerProduct = 5;
  static constexpr const char* IDLE_ID = "Idle";
  static constexpr const char* WORK_ID = "Work";

  TriggerPresenter* GetPutGoodsTriggerPresenter() const { return putTriggerPresenter.Get(); }
  TriggerPresenter* GetGainGoodsTriggerPresenter() const { return gainTriggerPresenter.Get(); }
  // The saved record, once InitData has made it.
  FactoryModel* Model() const;
  bool IsWorking() const { return isWorking_; }
  // Pile items standing now.
  size_t ResourcePileCount() const { return resourcePool_.size(); }
  size_t ProductPileCount() const { return productPool_.size(); }

  // Rebuilds both piles from the record.
  void Init();
  void StartWork();
  void PlayerPutResource();
  void PlayerGainProduct();
  void ConsumeResource(int count);
  void GenProduct();
  // The record changed behind the factory's back (time in the background): piles and board follow.
  void OnRecordChanged();

  GoodsType GetConsumeGoodsType() const;
  GoodsType GetGenGoodsType() const;
  // Local place of pile item `index` (from 1) with at most `max` shown.
  static engine::Vec3 GetPutResourcePos(GoodsType goodsType, int index, int max);

  void OnStart() override;
  void InitData() override;
  void RefreshInfoTriggerState() override;
  void RefreshState() override;
  void OnPlayerEnterInfoTrigger() override;
  void OnPlayerExitInfoTrigger() override;

 private:
  void OnPlayEnterPutTrigger();
  void OnPlayExitPutTrigger();
  void OnPlayEnterGainTrigger();
  void OnPlayExitGainTrigger();
  void PutTick();
  void GainTick();
  void WorkTick();
  void RefreshBoard(float progress);
  void ClearPiles();
  // The building's "Work" state while it works, "Idle" when it stops.
  void PlayWork(bool working);
  LootPresenter* CreatePileItem(GoodsType type, engine::Object& anchor);

  engine::Handle<FactoryBillboardPresenter> factoryBillboardPresenter;
  engine::Handle<TriggerPresenter> gainTriggerPresenter;
  engine::Handle<TriggerPresenter> putTriggerPresenter;
  engine::Handle<engine::Object> resourceTarget;
  engine::Handle<engine::Object> productGenTarget;
  engine::Handle<engine::Object> productTarget;
  engine::Handle<engine::ParticleSystem> genProductEffect;
  FactoryModel::FactoryType factoryType = FactoryModel::FactoryType::WoodFactory;

  engine::TimerHandle putTimer_;
  engine::TimerHandle genTimer_;
  engine::TimerHandle workTimer_;
  int workStep_ = -1;
  bool isWorking_ = false;
  bool areaHandlersAttached_ = false;
  std::vector<engine::Handle<LootPresenter>> resourcePool_;
  std::vector<engine::Handle<LootPresenter>> productPool_;

  BOOST_DESCRIBE_CLASS(FactoryPresenter, (Construction), (), (),
                       (factoryBillboardPresenter, gainTriggerPresenter, putTriggerPresenter, resourceTarget,
                        productGenTarget, productTarget, genProductEffect, factoryType))
};
