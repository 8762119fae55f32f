/*
 * Floats goods tips at the player and books harvested goods, with each public call ending in
 * ShowAt. A missing player or tip container drops the tip silently.
 */
#include "world/loot/GoodsTip.h"

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/scene/Object.h"
#include "shell/GameCenter.h"
#include "shell/data/Containers.h"
#include "shell/hud/HudPresenter.h"
#include "shell/package/PackageManager.h"
#include "shell/tips/TipContainer.h"

namespace {

// Harvest tips float clear above the head, where the figure cannot hide them.
constexpr float kAboveHpBar = 1;

void ShowAt(GoodsType type, int num, engine::Vec3 at) {
  Containers* containers = Containers::IsNull() ? nullptr : Containers::Instance();
  if (TipContainer* tips = containers ? containers->GetTipContainer() : nullptr)
    tips->ShowNumberTipWithIcon(type, at, num, true);
}

}  // namespace

// A positive drop moves the tip down from the bar, a negative one moves it up.
void ShowGoodsTipBelowHpBar(GoodsType type, int num, float drop) {
  PlayerPresenter* player = CurrentPlayer();
  if (!player) return;
  const HudPresenter* bar = player->HpBar();
  const engine::Vec3 at = bar ? bar->GetObject().Position() : player->GetObject().Position();
  ShowAt(type, num, at - engine::Vec3(0, drop, 0));
}

void ShowGoodsTipAtPlayer(GoodsType type, int num) {
  // Minus 1 as the drop puts the tip 1 m above the bar.
  ShowGoodsTipBelowHpBar(type, num, -kAboveHpBar);
}

void CreditPlayerWithTip(GoodsType type, int num) {
  GameCenter* root = GameCenter::Instance();
  if (!root) return;
  // Booked before the tip, so the goods count even when there is no player to show it at.
  root->GetPackageManager().AddGoods(type, num);
  ShowGoodsTipAtPlayer(type, num);
}
