/*
 * Runs a resource box in the field. The player entering the trigger brings up the billboard with
 * the amount for the current level, and the billboard calls back into Open. Open sends out the
 * loot, switches the collider off and sets refreshTime, and OnUpdate brings the box back when that
 * time comes. The collider's enabled state doubles as the record of whether the box is ready.
 */
#include "world/box/ADResource.h"
#include "combat/player/CurrentPlayer.h"

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "data/ResourceADModel.h"
#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "services/analytics/Tracker.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/data/SOCenter.h"
#include "shell/package/PackageManager.h"
#include "world/box/ResourceBillboardPresenter.h"
#include "world/construction/ConstructionManager.h"
#include "world/loot/GoodsTip.h"
#include "world/loot/LootsManager.h"

BRISKTOR_COMPONENT(ADResource);

namespace {

constexpr int kMaxPickups = 10;

const char* LabelOf(GoodsType type) {
  switch (type) {
    case GoodsType::Wood:
      return "wood";
    case GoodsType::Stone:
      return "stone";
    default:
      return "none";
  }
}

}  // namespace

void ADResource::OnCreate() {
  trigger = GetObject().Get<engine::Collider>();
  if (trigger) trigger->SetEnabled(true);
  if (boxObj) boxObj->SetActive(true);
  // The billboard decides between a free opening and a video; the box supplies what opening does.
  if (resourceBillboardPresenter) resourceBillboardPresenter->OnOpenBox = [this] { Open(); };
}

bool ADResource::IsReady() const {
  return trigger && trigger->Enabled();
}

int ADResource::Count() const {
  if (!GameCenter::IsNotNull()) return 0;
  const int level = GameCenter::Instance()->GetConstructionManager().PlayerLevel();
  // A level without a row gives 0, the same as having no GameCenter.
  const ResourceADModel* row = SOCenter::Instance().ResourceSoCenter().ResourceADModelDict.Find(level);
  return row ? row->GetCount(goodsType) : 0;
}

void ADResource::OnUpdate(float) {
  // Only an opened box whose time has come gets past this line; at exactly refreshTime it already
  // returns.
  if (!trigger || trigger->Enabled() || refreshTime > Ctx().GetClock().Time()) return;
  trigger->SetEnabled(true);
  if (boxObj) boxObj->SetActive(true);
}

void ADResource::OnTriggerEnter(engine::Object& other) {
  if (!other.CompareTag(GameConstant::Tag::PLAYER) || !resourceBillboardPresenter) return;
  // Goods other than Stone get the wood board.
  const auto type = goodsType == GoodsType::Stone ? ResourceBillboardPresenter::BoxType::ADResourceBox_Stone
                                                  : ResourceBillboardPresenter::BoxType::ADResourceBox_Wood;
  resourceBillboardPresenter->ShowWithCount(type, goodsType, Count());
}

void ADResource::OnTriggerExit(engine::Object& other) {
  if (other.CompareTag(GameConstant::Tag::PLAYER) && resourceBillboardPresenter)
    resourceBillboardPresenter->Hide();
}

void ADResource::Open() {
  GameCenter* root = GameCenter::Instance();
  if (!root) return;
  // Amount and type are copied to locals and captured by value, so the credit callback does not
  // need this box to exist when it runs.
  const int count = Count();
  const GoodsType type = goodsType;
  if (trigger) trigger->SetEnabled(false);
  if (boxObj) boxObj->SetActive(false);
  // Opened at 30 s with an interval of 120 s, the box is back from 150 s on.
  refreshTime = Ctx().GetClock().Time() + GameConstant::AD_RESOURCE_REFRESH_INTERVAL;
  PlayerPresenter* player = CurrentPlayer();
  root->GetLootsManager().CreateLootAndCollect(type, GetObject().Position(), count, kMaxPickups,
                                               player ? &player->GetObject() : nullptr,
                                               [type, count] { CreditPlayerWithTip(type, count); });
  Tracker::Send("field", LabelOf(type), "get");
}
