/*
 * Hands out number tips and takes them back. Both show methods get a tip from GetNumberTip, place
 * it and pass it a callback to ReturnTip, which hides the tip and queues it for reuse. Tips leave
 * at the front and return at the back, and a new one is instantiated under this object when no
 * live idle tip is left.
 */
#include "shell/tips/TipContainer.h"

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "shell/data/PrefabSoCenter.h"
#include "shell/data/SOCenter.h"
#include "shell/tips/NumberTipPresenter.h"

BRISKTOR_COMPONENT(TipContainer);

NumberTipPresenter* TipContainer::GetNumberTip() {
  while (!pool_.empty()) {
    NumberTipPresenter* idle = pool_.front().Get();
    pool_.pop_front();
    // A null here means the idle tip no longer exists; its entry is already popped, so the next
    // one is tried.
    if (!idle) continue;
    idle->GetObject().SetActive(true);
    return idle;
  }
  const std::string& prefab = SOCenter::Instance().PrefabSoCenter().NumberTipPrefab();
  engine::Object& made = Ctx().GetAssets().Instantiate(prefab, &GetObject());
  return made.Get<NumberTipPresenter>();
}

void TipContainer::ReturnTip(NumberTipPresenter* tip) {
  if (!tip) return;
  engine::Object& object = tip->GetObject();
  object.SetActive(false);
  object.SetParent(&GetObject());
  pool_.emplace_back(tip);
}

void TipContainer::ShowNumberTip(engine::Vec3 position, int num, bool isPositiveNum, bool hitOnEnemy) {
  NumberTipPresenter* tip = GetNumberTip();
  if (!tip) return;
  tip->GetObject().SetPosition(position);
  tip->ShowTips(
      num, isPositiveNum, [this, tip] { ReturnTip(tip); }, hitOnEnemy);
}

void TipContainer::ShowNumberTipWithIcon(GoodsType goodsType, engine::Vec3 position, int num,
                                         bool isPositiveNum) {
  NumberTipPresenter* tip = GetNumberTip();
  if (!tip) return;
  engine::Random& random = Ctx().GetRandom();
  // Tips shown at the same position spread out: up to 1.5 to either side, and from 1.3 below to
  // 0.7 above.
  const float x = random.Range(-1.5f, 1.5f);
  const float y = random.Range(-1.3f, 0.7f);
  tip->GetObject().SetPosition(position + engine::Vec3(x, y, 0));
  tip->ShowTipsWithIcon(goodsType, num, isPositiveNum, [this, tip] { ReturnTip(tip); });
}
