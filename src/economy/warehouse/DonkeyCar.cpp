/*
 * Shows how much wood and stone the built warehouses hold, empties them after a rewarded video,
 * and plays the move as piles jumping off the cart. The cart's triggers show and hide the board,
 * and in OnCreate the cart gives the board the callback that starts the piles. The board passes
 * its totals through that callback before the stock is taken. The piles are children of two
 * parents and are reused, so a landed pile is hidden and put back in its place.
 */
#include "economy/warehouse/DonkeyCar.h"

#include <algorithm>
#include <memory>

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "economy/warehouse/WareHousePresenter.h"
#include "economy/warehouse/WarehouseStorageModel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Ease.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/NotificationCenter.h"
#include "foundation/sound/SEPlayer.h"
#include "services/ads/ADHelper.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/helper/GameHelper.h"
#include "world/construction/ConstructionManager.h"
#include "world/island/IslandLayout.h"

BRISKTOR_COMPONENT(DonkeyCarBillboardPresenter);
BRISKTOR_COMPONENT(DonkeyCar);

using TRVX::Ads::ADHelper;

// Board

void DonkeyCarBillboardPresenter::OnCreate() {
  if (engine::ui::Button* button = collectAllByADBtn.Get())
    button->AddListener([this] {
      GameHelper::PlayClickSoundAndVibration();
      // The answer comes when the video closes, by which time the board may be gone; the handle
      // then reads null and nothing is collected. An unrewarded video changes nothing either.
      engine::Handle<DonkeyCarBillboardPresenter> self = this;
      ADHelper::TryShow(ADHelper::ManualADPlacementType::CollectAllStorage, [self](bool rewarded) {
        if (DonkeyCarBillboardPresenter* board = self.Get(); board && rewarded) board->CollectAll();
      });
    });
  // A hidden board skips the recount, because Show does one itself when it next appears.
  NotificationCenter::DefaultCenter().AddObserver(this, NotificationCenter::Name::NpcPutResource, [this] {
    if (engine::Object* shown = biiBoardObj.Get(); shown && shown->ActiveSelf()) RefreshView();
  });
}

// The observer captured this, so it has to be removed before the board goes.
void DonkeyCarBillboardPresenter::OnDestroy() {
  NotificationCenter::DefaultCenter().RemoveObserver(this, NotificationCenter::Name::NpcPutResource);
}

void DonkeyCarBillboardPresenter::Show() {
  if (engine::Object* shown = biiBoardObj.Get()) shown->SetActive(true);
  RefreshView();
}

void DonkeyCarBillboardPresenter::Hide() {
  if (engine::Object* shown = biiBoardObj.Get()) shown->SetActive(false);
}

// Counts from zero on each call, so repeated calls do not add up. Warehouses with 12 wood, 8 wood
// and 5 stone give "+20" and "+5". The totals stay in the members, where CollectAll reads them.
void DonkeyCarBillboardPresenter::RefreshView() {
  woodTotalCount_ = 0;
  stoneTotalCount_ = 0;
  if (GameCenter::IsNotNull())
    for (WareHousePresenter* warehouse :
         GameCenter::Instance()->GetConstructionManager().GetAllBuiltWareHouse()) {
      const WarehouseStorageModel* record = warehouse->StorageModel();
      if (!record) continue;
      if (record->CurrentGoodsType == GoodsType::Wood) woodTotalCount_ += record->CurrentStorage;
      if (record->CurrentGoodsType == GoodsType::Stone) stoneTotalCount_ += record->CurrentStorage;
    }
  if (woodCount) woodCount->SetText("+" + std::to_string(woodTotalCount_));
  if (stoneCount) stoneCount->SetText("+" + std::to_string(stoneTotalCount_));
}

void DonkeyCarBillboardPresenter::CollectAll() {
  // Must come before the collecting: the RefreshView at the end recounts the emptied warehouses
  // and overwrites the totals that the piles are worked out from.
  if (OnStartCollectResource) OnStartCollectResource(woodTotalCount_, stoneTotalCount_);
  GameCenter::Instance()->GetConstructionManager().CollectAllWareHouseResource();
  RefreshView();
}

// Cart

void DonkeyCar::OnCreate() {
  // The island names where the cart stands; the donkey looks along the site's yaw.
  if (const IslandSite* site = IslandLayout::Instance().FindSite("DonkeyCar"))
    GetObject().SetPositionAndRotation(site->position, engine::Euler(0, site->yaw, 0));
  if (DonkeyCarBillboardPresenter* board = donkeyCarBillboardPresenter.Get())
    board->OnStartCollectResource = [this](int wood, int stone) { OnStartCollectResource(wood, stone); };
}

void DonkeyCar::OnTriggerEnter(engine::Object& other) {
  // Other bodies that cross the trigger, such as workers, leave the board as it is.
  if (!other.CompareTag(GameConstant::Tag::PLAYER)) return;
  if (DonkeyCarBillboardPresenter* board = donkeyCarBillboardPresenter.Get()) board->Show();
}

void DonkeyCar::OnTriggerExit(engine::Object& other) {
  if (!other.CompareTag(GameConstant::Tag::PLAYER)) return;
  if (DonkeyCarBillboardPresenter* board = donkeyCarBillboardPresenter.Get()) board->Hide();
}

int DonkeyCar::PilesFor(int count) {
  if (count <= 0) return 0;
  // Adding 9 rounds up, so a small amount still shows a pile: 1 gives 1, 25 gives 3, and 200 gives
  // 20, cut to 16.
  return std::min((count + 9) / 10, kMaxPiles);
}

// Answers null past the last child, so a parent with fewer than kMaxPiles children works; the
// callers skip null.
engine::Object* DonkeyCar::Pile(engine::Object* parent, int index) const {
  if (!parent || index < 0 || index >= static_cast<int>(parent->Children().size())) return nullptr;
  return parent->Children()[static_cast<size_t>(index)];
}

void DonkeyCar::OnStartCollectResource(int woodCount, int stoneCount) {
  // The tick runs long after this method returns, so the counters live on the heap, shared with
  // its closure.
  auto left = std::make_shared<std::pair<int, int>>(PilesFor(woodCount), PilesFor(stoneCount));
  // Goes through all the slots, not just the needed ones, to switch off piles that an earlier run
  // left on.
  for (int i = 0; i < kMaxPiles; ++i) {
    if (engine::Object* pile = Pile(woodParent.Get(), i)) pile->SetActive(i < left->first);
    if (engine::Object* pile = Pile(stoneParent.Get(), i)) pile->SetActive(i < left->second);
  }
  timer_.Cancel();
  // With 25 wood and 4 stone there are 3 and 1 piles: the first tick sends wood pile 2 and stone
  // pile 0, the next two send wood piles 1 and 0, and the fourth finds nothing left and stops the
  // timer.
  timer_ = engine::Every(kTickSeconds).FirstAtOnce().BoundTo(*this).Do([this, left] {
    if (left->first <= 0 && left->second <= 0) {
      timer_.Cancel();
      return;
    }
    if (left->first > 0) SetFlyAni(Pile(woodParent.Get(), --left->first));
    if (left->second > 0) SetFlyAni(Pile(stoneParent.Get(), --left->second));
  });
}

void DonkeyCar::SetFlyAni(engine::Object* goods) {
  PlayerPresenter* player = CurrentPlayer();
  if (!goods || !player) return;
  // Kept for the landing, because the jump moves the pile itself and not a copy.
  const engine::Vec3 scale = goods->LocalScale();
  const engine::Vec3 home = goods->LocalPosition();
  goods->SetLocalScale(engine::Vec3(2));
  engine::Handle<engine::Object> held = goods;
  engine::JumpTo(*goods, player->GetObject().Position(), 2, 1, kJumpSeconds)
      .SetEase(engine::Ease::Linear)
      .BoundTo(GetObject())
      .OnComplete([held, scale, home] {
        SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::CollectGoods);
        if (engine::Object* pile = held.Get()) {
          // OnStartCollectResource only switches piles on and off, so place and scale have to be
          // restored here for the next run.
          pile->SetActive(false);
          pile->SetLocalPosition(home);
          pile->SetLocalScale(scale);
        }
      });
}
