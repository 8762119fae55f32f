/*
 * Counts the goods in a package, shows item objects for them and unloads them into a warehouse.
 * Discharge starts at the highest shown item, and Step then schedules itself for the next lower
 * one, with count_, currentIndex_ and isWaiting_ carrying the state between steps.
 */
#include "economy/ally/NPCPackage.h"

#include <algorithm>
#include <memory>

#include "economy/warehouse/WareHousePresenter.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Ease.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/Timer.h"

BRISKTOR_COMPONENT(NPCPackage);

void NPCPackage::OnCreate() {
  count_ = 0;
  RefreshState();
}

void NPCPackage::AddGood(int count) {
  if (count <= 0) return;
  // Compares with the room left before adding, so a huge count fills the package instead of
  // overflowing the int.
  count_ = count >= kCapacity - count_ ? kCapacity : count_ + count;
  RefreshState();
}

void NPCPackage::RefreshState() {
  const int shown = ShownItems();
  for (size_t i = 0; i < goods.size(); ++i)
    if (engine::Object* item = goods[i].Get()) item->SetActive(static_cast<int>(i) < shown);
}

void NPCPackage::Discharge(WareHousePresenter& wareHouse, std::function<void()> onFinish) {
  isWaiting_ = false;
  RefreshState();
  currentIndex_ = -1;
  for (int i = static_cast<int>(goods.size()) - 1; i >= 0; --i)
    if (goods[i] && goods[i]->ActiveSelf()) {
      currentIndex_ = i;
      break;
    }
  if (count_ > 0 && currentIndex_ >= 0)
    Step(&wareHouse, kStepSeconds, std::move(onFinish));
  else if (onFinish)
    onFinish();
}

void NPCPackage::Step(engine::Handle<WareHousePresenter> wareHouse, float interval,
                      std::function<void()> onFinish) {
  WareHousePresenter* house = wareHouse.Get();
  if (count_ <= 0 || currentIndex_ < 0 || !house) return;
  if (house->RemainingCapacity() <= 0) {
    // A full warehouse is given one wait per discharge, since only Discharge clears the flag. If
    // it is full again later, unloading finishes with the remaining goods still in the package.
    if (isWaiting_) {
      if (onFinish) onFinish();
      return;
    }
    isWaiting_ = true;
    timer_.Cancel();
    timer_ = engine::After(kFullWaitSeconds).BoundTo(*this).Do([this, wareHouse, interval, onFinish] {
      Step(wareHouse, interval, onFinish);
    });
    return;
  }
  engine::Object* item = goods[static_cast<size_t>(currentIndex_)].Get();
  // Items above the lowest carry 2 each and the lowest takes the rest: 7 goods on 3 items leave as
  // 2, 2 and 3. The next line cuts this to the room and the goods left.
  int amount = currentIndex_ > 0 ? 2 : count_;
  amount = std::min({amount, house->RemainingCapacity(), count_});
  // The stock is booked now, before the item lands; the jump is only for show.
  house->IncreaseResource(amount);
  count_ -= amount;
  --currentIndex_;
  const bool last = currentIndex_ < 0;
  if (item) {
    // The jump moves the package's own item, so its place is remembered and restored after
    // landing, ready for the next load.
    const engine::Vec3 home = item->LocalPosition();
    engine::Handle<engine::Object> held = item;
    engine::JumpTo(*item, house->GetObject().Position(), 5, 1, kJumpSeconds)
        .SetEase(engine::Ease::Linear)
        .BoundTo(*this)
        .OnComplete([held, home, last, onFinish] {
          if (engine::Object* landed = held.Get()) {
            landed->SetActive(false);
            landed->SetLocalPosition(home);
          }
          // The caller hears of the end when the lowest item lands, not when its jump starts.
          if (last && onFinish) onFinish();
        });
  } else if (last && onFinish) {
    onFinish();
  }
  if (!last)
    timer_ = engine::After(interval).BoundTo(*this).Do(
        [this, wareHouse, interval, onFinish] { Step(wareHouse, interval, onFinish); });
}
