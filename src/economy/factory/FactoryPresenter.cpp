/*
 * Runs a factory on three repeating timers: one moves raw goods from the player's package into the
 * saved record, one works them into products, and one hands products to the player. The record
 * holds the true counts; the two pools hold the loot items that show them, up to a limit for each
 * pile. Every change therefore goes to the record first, then to the board and the pile. The put
 * and gain timers follow the player entering and leaving their areas, while the work timer starts
 * once two raw goods are there and cancels itself when fewer remain.
 */
#include "economy/factory/FactoryPresenter.h"
#include "combat/player/CurrentPlayer.h"

#include <algorithm>
#include <cmath>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "data/ConstructionItemModel.h"
#include "economy/factory/FactoryBillboardPresenter.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/Timer.h"
#include "foundation/sound/SEPlayer.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"
#include "shell/package/PackageManager.h"
#include "world/construction/BuildingAnimator.h"
#include "world/construction/ConstructionManager.h"
#include "world/loot/LootPresenter.h"
#include "world/loot/LootsManager.h"

BRISKTOR_COMPONENT(FactoryPresenter);

namespace {

using Sound = SEPlayer::SoundEffectType;
using Status = ConstructionItemModel::ConsStatus;

constexpr float kPutJumpHeight = 3;
constexpr float kJumpHeight = 2;
constexpr float kJumpSeconds = 0.2f;

LootsManager& Loots() {
  return GameCenter::Instance()->GetLootsManager();
}

// Falls back to the origin when there is no player, so the flights below still have a start and an
// end.
engine::Vec3 PlayerPosition() {
  PlayerPresenter* player = CurrentPlayer();
  return player ? player->GetObject().Position() : engine::Vec3(0);
}

}  // namespace

GoodsType FactoryPresenter::GetConsumeGoodsType() const {
  return factoryType == FactoryModel::FactoryType::WoodFactory ? GoodsType::WoodNoOutLine
                                                               : GoodsType::StoneNoOutLine;
}

GoodsType FactoryPresenter::GetGenGoodsType() const {
  return factoryType == FactoryModel::FactoryType::StoneFactory ? GoodsType::RockNoOutLine
                                                                : GoodsType::PlankNoOutLine;
}

// Items lie two to a row, and rows stack upwards from 0. Index 4 of wood gives m = 4, row =
// ceil(2) - 1 = 1 and the second place, so {-0.36, 0.36, 0}. An index above max gets the place of
// the last shown item: 45 with a max of 40 lands where item 40 lies.
engine::Vec3 FactoryPresenter::GetPutResourcePos(GoodsType goodsType, int index, int max) {
  const int m = std::min(index, max);
  const float row = std::ceil(static_cast<float>(m) / 2.0f) - 1;
  const bool first = m % 2 == 1;
  switch (goodsType) {
    case GoodsType::WoodNoOutLine:
      return {first ? 0 : -0.36f, row * 0.36f, 0};
    case GoodsType::StoneNoOutLine:
      return {0, row * 0.24f, first ? 0.25f : -0.25f};
    case GoodsType::PlankNoOutLine:
      return {first ? 0.3f : -0.3f, row * 0.16f, 0};
    case GoodsType::RockNoOutLine:
      return {0, row * 0.65f, first ? 0.4f : -0.4f};
    default:
      return {0, 0, 0};
  }
}

// The piles are built before work starts, so that the items which production takes away are
// already in the pool.
void FactoryPresenter::OnStart() {
  Construction::OnStart();
  Init();
  if (Model() && Model()->resourceCount > 1) StartWork();
  if (FactoryBillboardPresenter* board = factoryBillboardPresenter.Get()) board->Init(ConsID());
  RefreshBoard(0);
}

void FactoryPresenter::InitData() {
  Construction::InitData();
  auto& records = GameCenter::Instance()->GetConstructionManager().FactoryModelDict;
  // A record that is already there is kept, so saved counts survive; a new one starts with both
  // counters at 0.
  if (!records.Find(ConsID())) records[ConsID()] = FactoryModel(factoryType);
}

FactoryModel* FactoryPresenter::Model() const {
  // Looked up each time: the map moves its records as others are added.
  return GameCenter::Instance()->GetConstructionManager().FactoryModelDict.Find(ConsID());
}

// The put and collect areas open only for an unlocked building whose restriction model allows
// interaction; a missing model or restriction closes both.
void FactoryPresenter::RefreshInfoTriggerState() {
  Construction::RefreshInfoTriggerState();
  const ConstructionItemModel* model = ItemModel();
  const bool open = model && model->CurrentConsStatus() == Status::Unlocked && model->RestrictionModel &&
                    model->RestrictionModel->InteractionTriggerEnable;
  if (putTriggerPresenter) putTriggerPresenter->GetObject().SetActive(open);
  if (gainTriggerPresenter) gainTriggerPresenter->GetObject().SetActive(open);
}

void FactoryPresenter::RefreshState() {
  Construction::RefreshState();
  const ConstructionItemModel* model = ItemModel();
  const bool built = model && model->CurrentConsStatus() == Status::Unlocked;
  // One entry starts one loop, however often the state is refreshed.
  if (built && !areaHandlersAttached_) {
    // Set once and never cleared, so later refreshes leave the handlers as they are. They capture
    // this, and the areas call them on the player's entry and exit.
    areaHandlersAttached_ = true;
    if (putTriggerPresenter) {
      putTriggerPresenter->OnPlayerEnter = [this] { OnPlayEnterPutTrigger(); };
      putTriggerPresenter->OnPlayerExit = [this] { OnPlayExitPutTrigger(); };
    }
    if (gainTriggerPresenter) {
      gainTriggerPresenter->OnPlayerEnter = [this] { OnPlayEnterGainTrigger(); };
      gainTriggerPresenter->OnPlayerExit = [this] { OnPlayExitGainTrigger(); };
    }
  }
  if (built) RefreshBoard(0);
  if (factoryBillboardPresenter) factoryBillboardPresenter->GetObject().SetActive(built);
  if (resourceTarget) resourceTarget->SetActive(built);
  if (productTarget) productTarget->SetActive(built);
  BuildingAnimator(CurConstructionObj()).StillUnless(isWorking_);
}

void FactoryPresenter::OnPlayerEnterInfoTrigger() {
  Construction::OnPlayerEnterInfoTrigger();
  if (factoryBillboardPresenter) factoryBillboardPresenter->ShowInfo();
}

void FactoryPresenter::OnPlayerExitInfoTrigger() {
  Construction::OnPlayerExitInfoTrigger();
  if (factoryBillboardPresenter) factoryBillboardPresenter->HideInfo();
}

void FactoryPresenter::RefreshBoard(float progress) {
  if (FactoryBillboardPresenter* board = factoryBillboardPresenter.Get())
    board->RefreshView(Model(), progress);
}

// Places the item at the anchor, makes it a child and clears its local rotation. The caller still
// has to give it its place in the pile and, if it is to stay, add it to a pool. Returns null when
// no loot could be made.
LootPresenter* FactoryPresenter::CreatePileItem(GoodsType type, engine::Object& anchor) {
  LootPresenter* item = Loots().CreateSingleLootNoRotate(anchor.Position(), type, 0, false);
  if (!item) return nullptr;
  item->GetObject().SetParent(&anchor);
  item->GetObject().SetLocalRotation(engine::Quat(1, 0, 0, 0));
  return item;
}

// Returns the items to the loot manager and empties both pools, skipping handles whose item is
// already gone. The record is not touched.
void FactoryPresenter::ClearPiles() {
  for (auto* pool : {&resourcePool_, &productPool_}) {
    for (auto& item : *pool) {
      if (!item) continue;
      // A pile item still in flight must not land on whatever reuses it.
      engine::KillTweensOf(item->GetObject());
      Loots().ReturnLoot(*item);
    }
    pool->clear();
  }
}

// Can be called again at any time, since the old piles are cleared first. With 50 raw goods in the
// record, 40 items are laid out and the other 10 exist as a number alone.
void FactoryPresenter::Init() {
  ClearPiles();
  if (!Model()) return;
  struct Pile {
    engine::Object* anchor;
    GoodsType type;
    int count;
    int max;
    std::vector<engine::Handle<LootPresenter>>* pool;
  };
  const Pile piles[] = {
      {resourceTarget.Get(), GetConsumeGoodsType(), Model()->resourceCount, SHOW_RESOURCES_MAX_COUNT,
       &resourcePool_},
      {productTarget.Get(), GetGenGoodsType(), Model()->productCount, SHOW_PRODUCT_MAX_COUNT, &productPool_}};
  for (const Pile& pile : piles) {
    if (!pile.anchor) continue;
    // Counts from 1, as GetPutResourcePos expects. The items enter the pool in pile order, so its
    // back is the top of the pile.
    for (int i = 1; i <= std::min(pile.count, pile.max); ++i) {
      LootPresenter* item = CreatePileItem(pile.type, *pile.anchor);
      if (!item) break;
      item->GetObject().SetLocalPosition(GetPutResourcePos(pile.type, i, pile.max));
      pile.pool->emplace_back(item);
    }
  }
}

void FactoryPresenter::OnRecordChanged() {
  Init();
  // -1 keeps the bar where it is, because a running cycle goes on through this change.
  RefreshBoard(-1);
  // A running loop is left alone: StartWork would set its step back and lose the progress made.
  if (Model() && Model()->resourceCount >= 2 && !isWorking_) StartWork();
}

void FactoryPresenter::OnPlayEnterPutTrigger() {
  PlayerPutResource();
}

void FactoryPresenter::OnPlayExitPutTrigger() {
  // The sound is stopped here as well, because after the cancel no further tick would do it.
  putTimer_.Cancel();
  SEPlayer::Instance()->StopContinuousSound(Sound::SpendResource);
}

void FactoryPresenter::OnPlayEnterGainTrigger() {
  PlayerGainProduct();
}

void FactoryPresenter::OnPlayExitGainTrigger() {
  genTimer_.Cancel();
}

void FactoryPresenter::PlayerPutResource() {
  // A factory that is full on entry starts no timer, so the player has to enter again once there
  // is room.
  if (!Model() || Model()->IsMaxResource()) return;
  putTimer_.Cancel();
  putTimer_ = engine::Every(kTransferSeconds).FirstAtOnce().BoundTo(*this).Do([this] { PutTick(); });
}

// Moves one raw good per tick. When the factory is full or the package has none, the tick ends but
// the timer runs on, so putting resumes by itself if room or goods appear while the player stays.
void FactoryPresenter::PutTick() {
  if (!Model()) return;
  const bool wood = factoryType == FactoryModel::FactoryType::WoodFactory;
  PackageManager& package = GameCenter::Instance()->GetPackageManager();
  // Capacity is tested first and the || stops there, so a full factory takes nothing from the
  // package.
  if (Model()->IsMaxResource() || !package.ConsumeGoods(wood ? GoodsType::Wood : GoodsType::Stone, 1,
                                                        wood ? "put_wood_factory" : "put_stone_factory")) {
    SEPlayer::Instance()->StopContinuousSound(Sound::SpendResource);
    return;
  }
  SEPlayer::Instance()->PlayContinuousSound(Sound::SpendResource, false);
  Model()->IncreaseResource(1);
  if (!GameCenter::Instance()->GetQuestsManager().putResourceQuestsFinished)
    GameCenter::Instance()->GetConstructionManager().CountPut(ConsID());
  if (Model()->resourceCount >= 2 && !isWorking_) StartWork();
  RefreshBoard(-1);
  engine::Object* anchor = resourceTarget.Get();
  if (!anchor) return;
  LootPresenter* item = Loots().CreateSingleLootNoRotate(PlayerPosition(), GetConsumeGoodsType(), 0, false);
  if (!item) return;
  // Read after the increase, so it is the new item's own place, counted from 1. Item 41 is not
  // kept: it flies to the place of item 40 and is returned on landing.
  const int number = Model()->resourceCount;
  const bool kept = number <= SHOW_RESOURCES_MAX_COUNT;
  // The item joins the pool at takeoff, not on landing, so that the pile matches the record even
  // if work takes goods during the flight.
  if (kept) resourcePool_.emplace_back(item);
  item->GetObject().SetParent(anchor);
  item->GetObject().SetLocalRotation(engine::Quat(1, 0, 0, 0));
  // The callback holds a handle instead of the pointer, since the item may be gone before the jump
  // ends.
  const engine::Handle<LootPresenter> flying(item);
  engine::LocalJumpTo(item->GetObject(),
                      GetPutResourcePos(GetConsumeGoodsType(), number, SHOW_RESOURCES_MAX_COUNT),
                      kPutJumpHeight, 1, kJumpSeconds)
      .BoundTo(item->GetObject())
      .OnComplete([flying, kept] {
        if (!kept && flying) Loots().ReturnLoot(*flying);
      });
}

// The timer starts even with no products, so one finished while the player waits is collected on a
// following tick.
void FactoryPresenter::PlayerGainProduct() {
  genTimer_.Cancel();
  genTimer_ = engine::Every(kTransferSeconds).FirstAtOnce().BoundTo(*this).Do([this] { GainTick(); });
}

void FactoryPresenter::GainTick() {
  if (!Model() || Model()->productCount <= 0 || !productTarget) return;
  const bool wood = factoryType == FactoryModel::FactoryType::WoodFactory;
  // The package is credited before the flight, which is for show: the product counts even if no
  // item can be made.
  GameCenter::Instance()->GetPackageManager().AddGoods(wood ? GoodsType::Plank : GoodsType::Rock, 1);
  LootPresenter* item = nullptr;
  // Products beyond 30 have no item in the pile, so one is made for the flight at the top place
  // and the pile stays full. From 35 products, five ticks do this, and the sixth, at 30, takes the
  // pile's last item. An empty pool is handled the same way.
  if (Model()->productCount > SHOW_PRODUCT_MAX_COUNT || productPool_.empty()) {
    item = CreatePileItem(GetGenGoodsType(), *productTarget);
    if (item)
      item->GetObject().SetLocalPosition(
          GetPutResourcePos(GetGenGoodsType(), SHOW_PRODUCT_MAX_COUNT + 1, SHOW_PRODUCT_MAX_COUNT));
  } else {
    item = productPool_.back().Get();
    productPool_.pop_back();
  }
  Model()->TakeOutProduct(1);
  RefreshBoard(-1);
  if (!item) return;
  const engine::Handle<LootPresenter> flying(item);
  // This jump is in world space, to where the player stands at takeoff; the jumps onto the piles
  // are local to their anchor.
  engine::JumpTo(item->GetObject(), PlayerPosition(), kJumpHeight, 1, kJumpSeconds)
      .BoundTo(item->GetObject())
      .OnComplete([flying] {
        if (flying) Loots().AddToFlyDict(*flying);
        SEPlayer::Instance()->PlayOneShot(Sound::CollectGoods);
      });
}

void FactoryPresenter::StartWork() {
  workTimer_.Cancel();
  // The first tick raises this to 0, so a start begins a full cycle and the first product comes at
  // step 5.
  workStep_ = -1;
  workTimer_ = engine::Every(kWorkSeconds).FirstAtOnce().BoundTo(*this).Do([this] { WorkTick(); });
}

void FactoryPresenter::WorkTick() {
  // Fewer than two goods end the loop here, one tick after the last product. Until then isWorking_
  // stays true, and goods put in during that second let the same loop carry on.
  if (!Model() || Model()->resourceCount < 2) {
    isWorking_ = false;
    PlayWork(false);
    RefreshBoard(0);
    workTimer_.Cancel();
    return;
  }
  isWorking_ = true;
  ++workStep_;
  PlayWork(true);
  // Steps 0 to 4 give 0, 0.25, 0.5, 0.75 and 1. Step 5 gives 0 again, which empties the bar as the
  // product appears.
  RefreshBoard(static_cast<float>(workStep_ % kStepsPerProduct) * 0.25f);
  // Plays at step 4, one second ahead of the product.
  if (workStep_ % kStepsPerProduct == kStepsPerProduct - 1 && genProductEffect) genProductEffect->Play();
  // Step 0 is also a multiple of 5 and is excluded, or a start would yield a product at once. The
  // two goods are taken at the end of the cycle, and the check above has made sure they are there.
  if (workStep_ > 0 && workStep_ % kStepsPerProduct == 0) {
    ConsumeResource(2);
    GenProduct();
  }
}

void FactoryPresenter::PlayWork(bool working) {
  engine::Object* building = CurConstructionObj();
  BuildingAnimator look(building);
  if (!look) return;
  if (working) {
    engine::Animator& animator = look.Wake();
    // This runs on every working tick, so the state is played only when it is not already current;
    // otherwise the animation would jump back to its beginning each second.
    if (!animator.GetCurrentState().IsName(WORK_ID)) animator.Play(WORK_ID, 0, 0);
  } else {
    look.Get()->Play(IDLE_ID, 0, 0);
    look.Still();
    // The building returns to full size, whatever scale it had when work stopped.
    building->SetLocalScale(engine::Vec3(1));
  }
}

void FactoryPresenter::ConsumeResource(int count) {
  if (!Model()) return;
  const int old = Model()->resourceCount;
  if (!Model()->ConsumeResource(count)) return;
  RefreshBoard(-1);
  // Walks down the numbers taken and removes an item only for those that were shown. Going from 41
  // to 39, number 41 has no item and 40 gives one back, leaving 39 in the pile.
  for (int number = old; number > Model()->resourceCount; --number) {
    if (number > SHOW_RESOURCES_MAX_COUNT || resourcePool_.empty()) continue;
    engine::Handle<LootPresenter> item = resourcePool_.back();
    resourcePool_.pop_back();
    if (item) Loots().ReturnLoot(*item);
  }
}

// The product is counted before anything is shown, so a missing anchor or loot item costs the
// player nothing.
void FactoryPresenter::GenProduct() {
  if (!Model()) return;
  Model()->IncreaseProduct(1);
  engine::Object* anchor = productTarget.Get();
  if (!anchor) return;
  LootPresenter* item = CreatePileItem(GetGenGoodsType(), *anchor);
  if (!item) return;
  // Moved in world space after being made a child of the pile, so it leaves from the generating
  // point; without that point it starts at the anchor.
  if (productGenTarget) item->GetObject().SetPosition(productGenTarget->Position());
  const int number = Model()->productCount;
  // Product 31 and later fly to the place of number 30 and are returned on landing.
  const bool kept = number <= SHOW_PRODUCT_MAX_COUNT;
  if (kept) productPool_.emplace_back(item);
  const engine::Handle<LootPresenter> flying(item);
  engine::LocalJumpTo(item->GetObject(), GetPutResourcePos(GetGenGoodsType(), number, SHOW_PRODUCT_MAX_COUNT),
                      kJumpHeight, 1, kJumpSeconds)
      .BoundTo(item->GetObject())
      .OnComplete([flying, kept] {
        if (!kept && flying) Loots().ReturnLoot(*flying);
      });
}
