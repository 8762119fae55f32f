#pragma once
#include <string>

#include "data/ConsType.h"
#include "data/GoodsType.h"
#include "economy/priceboard/PriceBoardPresenter.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/time/TimerHandle.h"
#include "shell/hud/TriggerPresenter.h"

struct ConstructionItemModel;

// A construction the player builds by paying goods into it. It registers under its id, binds its
// record, shows its price board while it waits to be built, and while the player stands on the
// build volume takes goods every 130 ms until the level-1 price is paid. Each kind of construction
// derives from it and adds what the built construction does.
class Construction : public engine::Component {
 public:
  static constexpr float kTickSeconds = 0.13f;

  ConsType ConstructionType() const { return consType; }
  const std::string& ConsID() const { return consID; }
  ConstructionItemModel* ItemModel() const { return constructionItemModel_; }
  // The build spot, where the price board stands.
  engine::Object* BuildTriggerTransform() const;
  engine::Object* InfoTriggerTransform() const;
  TriggerPresenter* GetBuildTriggerPresenter() const { return buildTriggerPresenter.Get(); }
  PriceBoardPresenter* GetPriceBoardPresenter() const { return priceBoardPresenter.Get(); }
  engine::Object* CurConstructionObj() const { return curConstructionObj_.Get(); }

  // Every level-1 goods type is paid in full; false for a price without level 1 or an empty one.
  bool IsUnlock() const;
  // Contact with the build or preview volume, from the construction's own volumes or the
  // player-side relay; it acts only while the construction waits to be built.
  void ReportBuildContact(bool entered);
  void ReportPreviewContact(bool entered);
  void RefreshConstructionStatus() { RefreshState(); }

  virtual void InitData();
  virtual void RefreshInfoTriggerState();
  virtual void RefreshState();
  virtual void Upgrade() {}
  virtual void OnPlayerEnterInfoTrigger() {}
  virtual void OnPlayerExitInfoTrigger() {}
  virtual void OnPlayerEnterBuildTrigger();
  virtual void OnPlayerEnterPreviewTrigger();
  virtual void OnPlayerExitBuildTrigger();
  virtual void OnPlayerExitPreviewTrigger();

  void OnCreate() override;
  void OnStart() override;

 protected:
  // The visible object follows the status and the level: shown once built, in the model of its
  // level, with the normal look; while waiting it only shows as a preview.
  void RefreshConstructionObj();
  void SetLook(engine::MeshLook look);
  // The visible object blocks the way only once built; a preview can be walked through.
  void SetSolid(bool solid);
  // For kinds that make their visible object themselves instead of the anchor's first child.
  void SetCurConstructionObj(engine::Object* object) { curConstructionObj_ = object; }

  ConsType consType = ConsType::Statue;
  std::string consID;
  // Its first child is the visible object.
  engine::Handle<engine::Object> prefabParent;
  engine::Handle<PriceBoardPresenter> priceBoardPresenter;
  engine::Handle<TriggerPresenter> infoTriggerPresenter;
  engine::Handle<TriggerPresenter> buildTriggerPresenter;
  engine::Handle<TriggerPresenter> previewTriggerPresenter;
  engine::MeshLook normalMaterial = engine::MeshLook::Normal;
  engine::MeshLook previewMaterial = engine::MeshLook::Translucent;

 private:
  // One contact with the build volume.
  struct BuildTick {
    bool enoughOrUnlock = false;
    int needCoin = 0;
    int value = 0;
    float startThrowTime = -130;
  };
  bool IsTriggerEnabled() const;
  void Tick(BuildTick& tick);
  // True when the construction became built.
  bool PayInto(BuildTick& tick, GoodsType type, int required);
  void CompleteBuild();
  void AttachHandlers();

  ConstructionItemModel* constructionItemModel_ = nullptr;
  engine::Handle<engine::Object> curConstructionObj_;
  engine::TimerHandle timer_;
  bool buildHandlersAttached_ = false;
  bool infoHandlersAttached_ = false;

  BOOST_DESCRIBE_CLASS(Construction, (engine::Component), (),
                       (consType, consID, prefabParent, priceBoardPresenter, infoTriggerPresenter,
                        buildTriggerPresenter, previewTriggerPresenter, normalMaterial, previewMaterial),
                       ())
};
