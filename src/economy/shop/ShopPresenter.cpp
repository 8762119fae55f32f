/*
 * Turns a visit to the shop into a dialog and a finished sale into a short show. Entering the info
 * trigger hands the dialog a callback, and a sale reported through it runs PlayAni, which starts
 * the building's clip, its effect and the coin fountain. Two timers carry the show: settle_ ends
 * the clip, while timer_ spends coinsLeft_ one coin a tick. RefreshState reads settle_ as well, so
 * a refresh during a sale knows the clip is still running.
 */
#include "economy/shop/ShopPresenter.h"
#include "combat/player/CurrentPlayer.h"

#include <algorithm>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "data/ConstructionItemModel.h"
#include "economy/shop/ShopInfoDialog.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/Timer.h"
#include "foundation/sound/SEPlayer.h"
#include "shell/GameCenter.h"
#include "shell/dialog/DialogManager.h"
#include "world/construction/BuildingAnimator.h"
#include "world/loot/LootPresenter.h"
#include "world/loot/LootsManager.h"

BRISKTOR_COMPONENT(ShopPresenter);

namespace {
constexpr float kCoinJumpHeight = 2;
constexpr float kCoinJumpSeconds = 0.2f;
constexpr float kCoinRaise = 1.4f;
}  // namespace

void ShopPresenter::RefreshState() {
  Construction::RefreshState();
  const ConstructionItemModel* model = ItemModel();
  if (biiBoard)
    biiBoard->SetActive(model && model->CurrentConsStatus() == ConstructionItemModel::ConsStatus::Unlocked);
  BuildingAnimator(CurConstructionObj()).StillUnless(settle_.Active());
}

void ShopPresenter::OnPlayerEnterInfoTrigger() {
  Construction::OnPlayerEnterInfoTrigger();
  // The dialog keeps the callback, so it holds a handle rather than a bare pointer: a sale
  // reported after the shop is gone does nothing.
  const engine::Handle<ShopPresenter> self(this);
  DialogManager::GetDialog<ShopInfoDialog>()
      ->Init([self](GoodsType type, int coins) {
        if (self) self->PlayAni(type, coins);
      })
      .Show();
}

void ShopPresenter::OnPlayerExitInfoTrigger() {
  Construction::OnPlayerExitInfoTrigger();
  if (DialogManager::IsDialogLoaded<ShopInfoDialog>()) DialogManager::GetDialog<ShopInfoDialog>()->Dismiss();
}

void ShopPresenter::PlayAni(GoodsType goodsType, int count) {
  engine::Object* building = CurConstructionObj();
  BuildingAnimator look(building);
  if (!look) return;
  // The last key puts the building back as it stood.
  engine::KillTweensOf(*building);
  // The scale is set after the tweens are killed, since a live one would go on writing its own.
  building->SetLocalScale(engine::Vec3(1));
  if (goodsType == GoodsType::Wood || goodsType == GoodsType::Plank) {
    look.Wake().CrossFade(WOOD_TO_COIN, 0);
    if (woodToCoinEffect) woodToCoinEffect->Play();
  } else if (goodsType == GoodsType::Stone || goodsType == GoodsType::Rock) {
    look.Wake().CrossFade(STONE_TO_COIN, 0);
    if (rockToCoinEffect) rockToCoinEffect->Play();
  }
  const engine::Handle<engine::Object> turning(building);
  // A second sale 0.3 s after the first would otherwise be stilled by the old timer 0.2 s into its
  // own clip.
  settle_.Cancel();
  settle_ = engine::After(kTurnSeconds).BoundTo(*this).Do([turning] {
    if (turning) BuildingAnimator(turning.Get()).Still();
  });
  // Sets the count anew instead of adding to coins still due: 37 coins give 10 in the air, 3 give
  // 3.
  coinsLeft_ = std::min(count, kMaxFountainCoins);
  timer_.Cancel();
  timer_ = engine::Every(kFountainSeconds).FirstAtOnce().BoundTo(*this).Do([this] { FountainTick(); });
}

void ShopPresenter::FountainTick() {
  if (coinsLeft_ <= 0) {
    timer_.Cancel();
    return;
  }
  // Counted before the checks below, so ticks without a player also use up the fountain and it
  // still ends.
  --coinsLeft_;
  PlayerPresenter* player = CurrentPlayer();
  const engine::Vec3 from = genCoinPos ? genCoinPos->Position() : GetObject().Position();
  LootPresenter* coin =
      GameCenter::Instance()->GetLootsManager().CreateSingleLoot(from, GoodsType::Coin, 0, false);
  if (!coin || !player) return;
  const engine::Handle<LootPresenter> flying(coin);
  // The target is read once at launch; a coin does not follow a player who walks on.
  engine::JumpTo(coin->GetObject(), player->GetObject().Position() + engine::Vec3(0, kCoinRaise, 0),
                 kCoinJumpHeight, 1, kCoinJumpSeconds)
      .Unscaled()
      .BoundTo(coin->GetObject())
      .OnComplete([flying] {
        SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::CollectGoods);
        if (flying) GameCenter::Instance()->GetLootsManager().ReturnLoot(*flying);
      });
}
