/*
 * Runs the totem's prayers from button to reward. Entering the trigger calls RefreshView, which
 * reads the saved prayer count, sets the price and shows one of the two buttons; both lead to
 * StartPray, the video one after its reward. StartPray takes the price, saves the new count, rolls
 * the rewards and hands them to Pay, while a timer brings the buttons back. The count and the
 * prayer of the last stone live in PlayerPrefs, so price and stone odds carry over between
 * sessions.
 */
#include "progression/totem/TotemTrigger.h"
#include "combat/player/CurrentPlayer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/Context.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/time/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/localization/I18N.h"
#include "foundation/sound/SEPlayer.h"
#include "services/ads/ADHelper.h"
#include "services/analytics/Tracker.h"
#include "shell/GameCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/helper/GameHelper.h"
#include "shell/package/PackageManager.h"
#include "world/box/SpecialLootInfoDialog.h"
#include "world/loot/GoodsTip.h"
#include "world/loot/LootsManager.h"

BRISKTOR_COMPONENT(TotemTrigger);

namespace {

using TRVX::Ads::ADHelper;

constexpr const char* kPrayState = "Pray";
constexpr const char* kPraySound = "TotemPray";

void SetShown(engine::Component* component, bool shown) {
  if (component) component->GetObject().SetActive(shown);
}

}  // namespace

int TotemTrigger::PrayCost(int times) {
  // Integer division makes the steps: 4 prayers give 0 * 100 + 100 = 100, 5 give 200 and 12 give
  // 300.
  return times / 5 * 100 + 100;
}

float TotemTrigger::StoneChance(int n, int lastStone) {
  // The chance starts at 5% and gains 1% per prayer since the last stone: n = 12 with a stone at 7
  // gives 0.05 + 0.05 = 0.10. It is capped at 1, reached 95 prayers after a stone.
  return std::min(1.0f, static_cast<float>(n - lastStone) * 0.01f + 0.05f);
}

GoodsType TotemTrigger::StoneForRoll(float roll) {
  // Dividing by 0.34 rather than a third keeps a roll of exactly 1 at 2.94, which truncates to 2.
  // The cuts fall at 0.34 and 0.68.
  switch (static_cast<int>(roll / 0.34f)) {
    case 0:
      return GoodsType::WeaponLv1Stone;
    case 1:
      return GoodsType::WeaponLv2Stone;
    default:
      return GoodsType::WeaponLv3Stone;
  }
}

void TotemTrigger::OnCreate() {
  PRAYID = engine::StateHash(kPrayState);
  HideButtons();
  if (prayBtn) {
    prayBtn->AddListener([this] {
      Tracker::Send("totem", "pray", "clicked");
      GameHelper::PlayClickSoundAndVibration();
      StartPray(false);
    });
  }
  if (prayByAdBtn) {
    prayByAdBtn->AddListener([this] {
      Tracker::Send("totem", "pray", "clicked");
      GameHelper::PlayClickSoundAndVibration();
      // The totem may be destroyed while the video plays, so the result is delivered through a
      // handle.
      engine::Handle<TotemTrigger> self(this);
      ADHelper::TryShow(ADHelper::ManualADPlacementType::Pray, [self](bool rewarded) {
        if (rewarded && self) self->StartPray(true);
      });
    });
  }
}

void TotemTrigger::OnTriggerEnter(engine::Object&) {
  RefreshView();
}

void TotemTrigger::OnTriggerExit(engine::Object&) {
  // A refresh still pending from StartPray would show the buttons again after the player has left.
  timer.Cancel();
  HideButtons();
}

void TotemTrigger::HideButtons() {
  SetShown(prayBtn.Get(), false);
  SetShown(prayByAdBtn.Get(), false);
}

void TotemTrigger::RefreshView() {
  prayTimes = PlayerPrefs::GetInt(Keys::PRAY_TIMES, 0);
  prayCost = PrayCost(prayTimes);
  const int coins = GameCenter::IsNotNull()
                        ? GameCenter::Instance()->GetPackageManager().CountForGoodsType(GoodsType::Coin)
                        : 0;
  // The two conditions are opposites, so one button shows at a time; coins equal to the price are
  // enough to pay.
  SetShown(prayBtn.Get(), coins >= prayCost);
  SetShown(prayByAdBtn.Get(), coins < prayCost);
  if (prayCostText) prayCostText->SetText(fmt::format("{0} {1}", prayCost, I18N::Text("pray_key")));
}

void TotemTrigger::StartPray(bool byAd) {
  GameCenter* root = GameCenter::Instance();
  if (!root) return;
  // A failed payment leaves before anything is played, counted or paid out. The price is the one
  // the last RefreshView worked out.
  if (!byAd && !root->GetPackageManager().ConsumeGoods(GoodsType::Coin, prayCost, "pray")) return;
  if (animator) animator->Play(kPrayState, 0, 0);
  if (prayPs) prayPs->Play();
  if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShotByName(kPraySound);
  // The buttons stay away until the refresh, which keeps a second press from starting another
  // prayer meanwhile.
  HideButtons();
  timer.Cancel();
  timer = engine::After(kRefreshSeconds).BoundTo(GetObject()).Do([this] { RefreshView(); });

  // n is the count before this prayer. Video prayers are counted too, so they also push the price
  // up.
  const int n = prayTimes;
  PlayerPrefs::SetInt(Keys::PRAY_TIMES, n + 1);
  lastTimeGetStone = PlayerPrefs::GetInt(Keys::LAST_TIME_GET_STONE, 0);
  int coins = 0;
  bool stone = false;
  GoodsType stoneType = GoodsType::WeaponLv1Stone;
  engine::Random& random = Ctx().GetRandom();
  // The first two prayers have fixed rewards: 200 coins, then 100 coins and a WeaponLv1Stone. Luck
  // comes in from the third.
  if (n == 0) {
    coins = 200;
  } else if (n == 1) {
    coins = 100;
    stone = true;
    PlayerPrefs::SetInt(Keys::LAST_TIME_GET_STONE, 1);
  } else {
    // The payout follows the price of this prayer: at 100 it is roughly 50 to 120 coins, with the
    // fraction cut off.
    coins = static_cast<int>(random.Range(0.5f, 1.2f) * static_cast<float>(prayCost));
    if (StoneChance(n, lastTimeGetStone) > random.Range(0.f, 1.f)) {
      stone = true;
      PlayerPrefs::SetInt(Keys::LAST_TIME_GET_STONE, n);
      stoneType = StoneForRoll(random.Range(0.f, 1.f));
    }
  }
  Pay(GoodsType::Coin, coins);
  if (stone) Pay(stoneType, 1);
}

void TotemTrigger::Pay(GoodsType goods, int value) {
  GameCenter* root = GameCenter::Instance();
  PlayerPresenter* player = CurrentPlayer();
  const bool special = goods != GoodsType::Coin;
  // Goods are credited in the callback, not here. It captures values and not the totem, so it does
  // not depend on the totem still existing. Coins may split into up to kMaxCoinPickups pickups; a
  // stone is a single one and also opens its info dialog.
  root->GetLootsManager().CreateLootAndCollect(
      goods, GetObject().Position(), value, special ? 1 : kMaxCoinPickups,
      player ? &player->GetObject() : nullptr, [goods, value, special] {
        CreditPlayerWithTip(goods, value);
        if (!special) return;
        if (auto* dialog = DialogManager::GetDialog<SpecialLootInfoDialog>())
          dialog->Init(goods, nullptr).Show();
      });
}
