/*
 * Takes a building site from waiting to built. OnCreate places and registers it, OnStart finds its
 * model by consID, and RefreshState brings the price board, triggers, look and colliders in line
 * with the model's status. While the player stands in the build trigger, a timer calls Tick, which
 * moves goods from the package into the record through PayInto. Once the price is met and the
 * manager agrees, CompleteBuild stops the timer and starts what the building's type calls for.
 */
#include "world/construction/Construction.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "data/ConstructionItemModel.h"
#include "economy/career/CareerHomePresenter.h"
#include "economy/priceboard/PriceBoardPresenter.h"
#include "economy/shop/ShopInfoDialog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/Timer.h"
#include "foundation/NotificationCenter.h"
#include "foundation/sound/SEPlayer.h"
#include "services/analytics/Tracker.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/data/SOCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/hud/TriggerPresenter.h"
#include "shell/package/PackageManager.h"
#include "world/construction/ConstructionManager.h"
#include "world/island/IslandLayout.h"
#include "world/view/SeeThrough.h"

BRISKTOR_COMPONENT(Construction);

namespace {

using Sound = SEPlayer::SoundEffectType;
using Status = ConstructionItemModel::ConsStatus;

// Needs an existing GameCenter.
ConstructionManager& Manager() {
  return GameCenter::Instance()->GetConstructionManager();
}

void SetActive(engine::Component* component, bool active) {
  if (component) component->GetObject().SetActive(active);
}

}  // namespace

engine::Object* Construction::BuildTriggerTransform() const {
  return priceBoardPresenter ? &priceBoardPresenter->GetObject() : nullptr;
}

engine::Object* Construction::InfoTriggerTransform() const {
  return infoTriggerPresenter ? &infoTriggerPresenter->GetObject() : nullptr;
}

// A consID without a site keeps the pose it already has; a site yaw of 90 gives the building 270.
void Construction::OnCreate() {
  // The island names where each construction stands; its models face -z, the sites' fronts +z.
  if (const IslandSite* site = IslandLayout::Instance().FindSite(consID))
    GetObject().SetPositionAndRotation(site->position, engine::Euler(0, site->yaw + 180, 0));
  Manager().AddConstructionPresenter(consID, *this);
}

void Construction::OnStart() {
  // Must come first: the base refresh returns at once while the model is null.
  InitData();
  RefreshState();
}

void Construction::InitData() {
  // Taken from the writable data because PayInto records payments directly in this model.
  constructionItemModel_ =
      SOCenter::Writable().ConstructionBuildingSoCenter().ConstructionItemModelDict.Find(consID);
}

bool Construction::IsTriggerEnabled() const {
  return constructionItemModel_ && constructionItemModel_->CurrentConsStatus() == Status::TriggerEnabled;
}

void Construction::RefreshInfoTriggerState() {
  const ConstructionItemModel* model = constructionItemModel_;
  // Needs the built status, a record and the record's interaction flag; if one is missing, the
  // trigger is switched off.
  SetActive(infoTriggerPresenter.Get(), model && model->CurrentConsStatus() == Status::Unlocked &&
                                            model->RestrictionModel &&
                                            model->RestrictionModel->InteractionTriggerEnable);
}

void Construction::RefreshState() {
  if (!constructionItemModel_) return;
  const Status status = constructionItemModel_->CurrentConsStatus();
  SetActive(priceBoardPresenter.Get(), status == Status::TriggerEnabled);
  RefreshInfoTriggerState();
  if (status == Status::TriggerEnabled) {
    AttachHandlers();
    if (priceBoardPresenter) priceBoardPresenter->InitData(constructionItemModel_).RefreshView();
  } else if (status == Status::Unlocked && !infoHandlersAttached_ && infoTriggerPresenter) {
    // Refreshes of a built construction keep coming through here, and the flag limits the
    // attachment to the first.
    infoHandlersAttached_ = true;
    infoTriggerPresenter->OnPlayerEnter = [this] { OnPlayerEnterInfoTrigger(); };
    infoTriggerPresenter->OnPlayerExit = [this] { OnPlayerExitInfoTrigger(); };
  }
  RefreshConstructionObj();
}

void Construction::AttachHandlers() {
  // RefreshState calls this on each refresh of a waiting construction, but the handlers are set
  // once.
  if (buildHandlersAttached_) return;
  buildHandlersAttached_ = true;
  if (TriggerPresenter* build = buildTriggerPresenter.Get()) {
    build->OnPlayerEnter = [this] { ReportBuildContact(true); };
    build->OnPlayerExit = [this] { ReportBuildContact(false); };
  }
  if (TriggerPresenter* preview = previewTriggerPresenter.Get()) {
    preview->OnPlayerEnter = [this] { ReportPreviewContact(true); };
    preview->OnPlayerExit = [this] { ReportPreviewContact(false); };
  }
}

// A hidden construction takes no goods; a built one is neither completed again nor hidden by
// leaving its preview. Leaving the build volume always ends the payments.
void Construction::ReportBuildContact(bool entered) {
  if (!entered)
    OnPlayerExitBuildTrigger();
  else if (IsTriggerEnabled())
    OnPlayerEnterBuildTrigger();
}

void Construction::ReportPreviewContact(bool entered) {
  // The handlers stay attached after the build, so the status is tested at each contact.
  if (!IsTriggerEnabled()) return;
  if (entered)
    OnPlayerEnterPreviewTrigger();
  else
    OnPlayerExitPreviewTrigger();
}

void Construction::RefreshConstructionObj() {
  engine::Object* parent = prefabParent.Get();
  // Looked up again on each refresh; without a parent or a child there is nothing to show and the
  // rest is skipped.
  curConstructionObj_ = parent && !parent->Children().empty() ? parent->Children().front() : nullptr;
  engine::Object* shown = curConstructionObj_.Get();
  if (!shown || !constructionItemModel_) return;
  const bool built = constructionItemModel_->CurrentConsStatus() == Status::Unlocked;
  shown->SetActive(built);
  // A waiting construction previews its first level.
  const int level = std::max(1, constructionItemModel_->CurrentLevel());
  std::string model;
  // Each key is the level from which its model applies: with keys 1, 3 and 5, level 4 takes the
  // model of 3. Stopping at the first higher key relies on ascending order. If no key fits, the
  // name stays empty and the renderer keeps its model.
  for (const auto& [from, name] : constructionItemModel_->MetaModel.PrefabStrDict) {
    if (from > level) break;
    model = name;
  }
  if (auto* renderer = shown->Get<engine::MeshRenderer>();
      renderer && !model.empty() && renderer->model != model) {
    renderer->model = model;
    std::vector<SeeThrough*> fading;
    shown->CollectInChildren(fading, true);
    // The pieces were measured with the previous model, so they are measured again after the
    // change.
    for (SeeThrough* piece : fading) piece->Remeasure();
  }
  SetLook(built ? normalMaterial : previewMaterial);
  // A preview has its colliders off, so it does not block a player standing on the site.
  SetSolid(built);
}

void Construction::SetSolid(bool solid) {
  engine::Object* shown = curConstructionObj_.Get();
  if (!shown) return;
  std::vector<engine::Collider*> colliders;
  shown->CollectInChildren(colliders, true);
  for (engine::Collider* collider : colliders) collider->SetEnabled(solid);
}

void Construction::SetLook(engine::MeshLook look) {
  engine::Object* shown = curConstructionObj_.Get();
  if (!shown) return;
  std::vector<engine::MeshRenderer*> renderers;
  shown->CollectInChildren(renderers, true);
  for (engine::MeshRenderer* renderer : renderers) renderer->look = look;
}

bool Construction::IsUnlock() const {
  const GoodsPrice* price = constructionItemModel_ ? constructionItemModel_->BuildPrice() : nullptr;
  // An empty price has to be caught here, since all_of is true for an empty range and the site
  // would count as paid.
  if (!price || price->Empty()) return false;
  // Each goods type must be covered: for 50 wood and 20 stone, 50 wood paid and no stone entry is
  // not enough.
  return std::all_of(price->begin(), price->end(), [this](const auto& entry) {
    const auto& paid = constructionItemModel_->RestrictionModel->CostGoodTypeDict;
    const int* amount = paid ? paid->Find(entry.first) : nullptr;
    return amount && *amount >= entry.second;
  });
}

void Construction::OnPlayerEnterBuildTrigger() {
  if (!constructionItemModel_) return;
  // A second entry without an exit must not leave the first series taking goods.
  timer_.Cancel();
  // Shared with the timer's callback, so the counters last for one stay in the trigger and start
  // afresh at the next entry. The payments themselves are in the record and remain.
  auto tick = std::make_shared<BuildTick>();
  timer_ = engine::Every(kTickSeconds).FirstAfter(0).BoundTo(*this).Do([this, tick] { Tick(*tick); });
}

void Construction::OnPlayerExitBuildTrigger() {
  SEPlayer::Instance()->StopContinuousSound(Sound::SpendResource);
  timer_.Cancel();
}

void Construction::OnPlayerEnterPreviewTrigger() {
  if (engine::Object* shown = curConstructionObj_.Get()) {
    // A refresh leaves a waiting building inactive; it becomes visible here, with its colliders
    // still off.
    shown->SetActive(true);
    SetLook(previewMaterial);
  }
}

void Construction::OnPlayerExitPreviewTrigger() {
  if (engine::Object* shown = curConstructionObj_.Get()) shown->SetActive(false);
}

void Construction::Tick(BuildTick& tick) {
  // PayInto sets this when it pays something. If it is still false after the walk, nothing could
  // be given in this tick and the spending sound stops.
  tick.enoughOrUnlock = false;
  const GoodsPrice* price = constructionItemModel_ ? constructionItemModel_->BuildPrice() : nullptr;
  if (!price) return;
  // The walk may end the series (and with it this tick's owner): copy the price first.
  const GoodsPrice walk = *price;
  // Several goods types can each receive a portion in the same tick; a true result means the price
  // is met and ends the walk.
  for (const auto& [type, required] : walk)
    if (PayInto(tick, type, required)) return;
  if (!tick.enoughOrUnlock) SEPlayer::Instance()->StopContinuousSound(Sound::SpendResource);
}

// Pays one portion of one goods type. Returns true once the whole price is covered, even if
// TryUnlock then refuses.
bool Construction::PayInto(BuildTick& tick, GoodsType type, int required) {
  PackageManager& package = GameCenter::Instance()->GetPackageManager();
  ConstructionRestrictionModel& record = *constructionItemModel_->RestrictionModel;
  const int stillNeeded = required - constructionItemModel_->PaidCount(type);
  // Bounded by what is missing and by what the package holds: 50 required, 30 paid and 12 held
  // gives 12. A type that is paid up or not held falls below 1 and goes straight to the price
  // test.
  tick.needCoin = std::min(stillNeeded, package.CountForGoodsType(type));
  if (tick.needCoin >= 1) {
    tick.enoughOrUnlock = true;
    // The cap at needCoin keeps a portion from exceeding either the stock or the price.
    tick.value =
        std::min(tick.needCoin, GameConstant::OnceConsumeCoin(tick.needCoin, required, tick.startThrowTime));
    // Counts up with each payment of this stay, whichever goods type it was, and feeds the size of
    // the next portion.
    tick.startThrowTime += 130;
    package.ConsumeGoods(type, tick.value, "cons_build");
    if (priceBoardPresenter) priceBoardPresenter->StartThrowItem(type, tick.value);
    SEPlayer::Instance()->PlayContinuousSound(Sound::SpendResource, false);
    // The dictionary may be absent before the first payment; IsUnlock reads that as nothing paid.
    if (!record.CostGoodTypeDict) record.CostGoodTypeDict.emplace();
    (*record.CostGoodTypeDict)[type] += tick.value;
    // More of this type is still missing, so the price cannot be met yet: with needCoin 12 and a
    // portion of 5, at least 7 remain.
    if (tick.value < tick.needCoin) return false;
  }
  // Also reached when nothing was paid, so a price already covered in an earlier stay completes on
  // the first tick.
  if (!IsUnlock()) return false;
  // If this refuses, the payments stay recorded and the running timer asks again at the next tick.
  if (Manager().TryUnlock(*constructionItemModel_)) CompleteBuild();
  return true;
}

void Construction::CompleteBuild() {
  // This may free the callback that owns the BuildTick, so neither PayInto nor Tick may touch it
  // after CompleteBuild.
  timer_.Cancel();
  SetActive(priceBoardPresenter.Get(), false);
  RefreshState();
  // The finished building springs up where its preview stood.
  if (engine::Object* shown = curConstructionObj_.Get())
    engine::PunchScale(*shown, engine::Vec3(0.12f, 0.25f, 0.12f), 0.5f, 2, 1).Unscaled().BoundTo(*shown);
  SEPlayer::Instance()->PlayOneShot(Sound::BuildDone);
  SEPlayer::Instance()->StopContinuousSound(Sound::SpendResource);
  Tracker::Send("building", "build", "done", std::nullopt, nlohmann::ordered_json{{"id", consID}});

  ConstructionManager& manager = Manager();
  switch (consType) {
    case ConsType::WareHouse: {
      // Read before TryChangeInteractionEnable below, so the info opens now only if interaction
      // was already enabled.
      if (constructionItemModel_->RestrictionModel->InteractionTriggerEnable) OnPlayerEnterInfoTrigger();
      auto& warehouses = SOCenter::Writable().ConstructionBuildingSoCenter().WarehouseStorageDict;
      if (WarehouseStorageModel* storage = warehouses.Find(consID))
        storage->TryChangeBuildStatus(WarehouseStorageModel::BuildingStatus::Built);
      manager.TryChangeInteractionEnable(consID);
      // The warehouse's own refresh sets its worker to work and shows the donkey car.
      RefreshState();
      break;
    }
    case ConsType::Shop:
      manager.TryChangeInteractionEnable(consID);
      DialogManager::GetDialog<ShopInfoDialog>()->Show();
      break;
    case ConsType::Factory:
    case ConsType::Sculpture:
      manager.TryChangeInteractionEnable(consID);
      break;
    case ConsType::WarriorHouse:
    case ConsType::HunterHouse:
    case ConsType::WorkerHouse:
      // ShowDialog belongs to CareerHomePresenter, so a house of another class opens nothing.
      if (constructionItemModel_->RestrictionModel->InteractionTriggerEnable)
        if (auto* house = dynamic_cast<CareerHomePresenter*>(this)) house->ShowDialog();
      break;
    case ConsType::Statue:
      if (constructionItemModel_->RestrictionModel->InteractionTriggerEnable) OnPlayerEnterInfoTrigger();
      break;
    case ConsType::MountFence:
      // The fence opens no dialog of its own; observers of this notification learn that it is
      // built.
      NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::MountFenceBuilt);
      break;
    default:
      break;
  }
}
