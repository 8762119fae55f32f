/*
 * Runs a box that opens once. LootsManager keeps the opened state under the box's id; OnCreate
 * sets the collider from it and OnStart the pose. The player entering the trigger brings up the
 * billboard, whose button leads through OnOpenBox to Open, which credits the item and marks the
 * box before the loot and the dialog appear.
 */
#include "world/box/StoneBox.h"
#include "combat/player/CurrentPlayer.h"

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/dialog/DialogManager.h"
#include "shell/package/PackageManager.h"
#include "world/box/ResourceBillboardPresenter.h"
#include "world/box/SpecialLootInfoDialog.h"
#include "world/loot/LootsManager.h"

BRISKTOR_COMPONENT(StoneBox);

void StoneBox::OnCreate() {
  trigger = GetObject().Get<engine::Collider>();
  if (trigger) trigger->SetEnabled(!IsOpened());
  if (resourceBillboardPresenter) resourceBillboardPresenter->OnOpenBox = [this] { Open(); };
}

void StoneBox::OnStart() {
  // The pose at its end, once the animator has its states.
  if (animator) animator->Play(IsOpened() ? OPEN : CLOSE, 0, 1);
}

bool StoneBox::IsOpened() const {
  // Without a GameCenter the box counts as closed.
  return GameCenter::IsNotNull() && GameCenter::Instance()->GetLootsManager().IsStoneBoxOpened(id);
}

void StoneBox::OnTriggerEnter(engine::Object& other) {
  if (other.CompareTag(GameConstant::Tag::PLAYER) && resourceBillboardPresenter)
    resourceBillboardPresenter->Show(ResourceBillboardPresenter::BoxType::StoneBox);
}

void StoneBox::OnTriggerExit(engine::Object& other) {
  if (other.CompareTag(GameConstant::Tag::PLAYER) && resourceBillboardPresenter)
    resourceBillboardPresenter->Hide();
}

void StoneBox::Open() {
  GameCenter* root = GameCenter::Instance();
  // Nothing is credited or marked in this case, so the box can still be opened later.
  if (!root) return;
  if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShot(SEPlayer::SoundEffectType::BoxOpen);
  VibrateHelper::WeakVibrate();
  // Credited as it is: a piece stays a piece, not the sculpture's whole debris.
  root->GetPackageManager().AddGoods(goodsType, 1);
  // The collider stops further contacts now, while the id recorded next keeps the box open when it
  // is created again.
  if (trigger) trigger->SetEnabled(false);
  root->GetLootsManager().SetStoneBoxOpened(id);
  if (animator) animator->Play(OPEN);
  if (particle) particle->Play();
  PlayerPresenter* player = CurrentPlayer();
  // The item was credited above, so no credit callback is passed; one here would count it twice.
  root->GetLootsManager().CreateLootAndCollect(goodsType, GetObject().Position(), 1, 1,
                                               player ? &player->GetObject() : nullptr, nullptr);
  if (auto* dialog = DialogManager::GetDialog<SpecialLootInfoDialog>())
    dialog->Init(goodsType, nullptr).Show();
}
