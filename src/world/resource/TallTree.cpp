/*
 * Plays a big tree that loses one piece per player hit, whatever the damage. HP counts pieces, and
 * RefreshState derives the look from it, so it must run after each change of HP. Hit writes the
 * remaining share back to the bound model, from which Init restores HP when the tree is shown
 * again. Losing the last piece queues the regrowth with TallTreeManager.
 */
#include "world/resource/TallTree.h"

#include <cmath>

#include "combat/CreatureManager.h"
#include "combat/DamageSource.h"
#include "data/GoodsType.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/TweenSequence.h"
#include "foundation/settings/SettingManager.h"
#include "foundation/vibration/VibrateHelper.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/package/PackageManager.h"
#include "world/loot/LootsManager.h"
#include "world/resource/TallTreeManager.h"
#include "world/resource/TallTreeModel.h"

BRISKTOR_COMPONENT(TallTree);

namespace {

constexpr int kMaxPickups = 10;

}  // namespace

void TallTree::OnCreate() {
  curCollider_ = GetObject().Get<engine::Collider>();
  HP = AllPieces();
}

void TallTree::Init(TallTreeModel& treeModel) {
  Model = &treeModel;
  // Rounded, not truncated: a share such as 5 / 7 is inexact as a float, and truncating could lose
  // a piece on the way back.
  HP = static_cast<int>(std::nearbyint(treeModel.CurrentHPRate * static_cast<float>(AllPieces())));
  if (curCollider_) curCollider_->SetEnabled(HP > 0);
  RefreshState();
}

void TallTree::RefreshState() {
  // Crown pieces go in list order: HP 2 hides the first, HP 1 the first two, HP 0 all three. The 3
  // here and the 4 below count on three entries in trees.
  for (size_t i = 0; i < trees.size(); ++i)
    if (trees[i]) trees[i]->SetActive(HP > 2 || HP >= 3 - static_cast<int>(i));
  if (!model) return;
  if (HP < 4) {
    for (const auto& trunk : trunks)
      if (trunk) trunk->SetActive(false);
    model->SetLocalPosition({0, -kTrunkHeight * static_cast<float>(trunks.size()), 0});
    return;
  }
  engine::Vec3 at{0};
  for (size_t i = 0; i < trunks.size(); ++i) {
    // With three trunks, HP 6 shows them all, while HP 5 hides the third (2 + 4 > 5) and lowers
    // the stack by one trunk height.
    const bool shown = static_cast<int>(i) + 4 <= HP;
    if (trunks[i]) trunks[i]->SetActive(shown);
    if (!shown) at.y -= kTrunkHeight;
  }
  model->SetLocalPosition(at);
}

void TallTree::BeHit(float, const DamageSource& source) {
  Hit(source.transform.Get(), source.weaponLevel, source.creatureLevel);
}

void TallTree::Hit(engine::Object* hitter, int weaponLevel, int creatureLevel) {
  if (HP <= 0 || !hitter || !hitter->CompareTag(GameConstant::Tag::PLAYER)) return;
  if (weaponLevel <= 1) {
    CreatureManager::PopPlayer();
    return;
  }
  --HP;
  if (Model) Model->CurrentHPRate = static_cast<float>(HP) / static_cast<float>(AllPieces());
  RefreshState();

  // Damage sets only the amount of wood, rounded up: 2.4 gives 3 for the piece.
  const int count =
      static_cast<int>(std::ceil(GameConstant::GetResourceToolDamage(weaponLevel, creatureLevel)));
  if (GameCenter* root = GameCenter::Instance()) {
    root->GetLootsManager().CreateLootAndCollect(
        GoodsType::Wood, GetObject().Position(), count, kMaxPickups, hitter, [count] {
          // Looked up again, as the game root may be gone by the time the pickups arrive.
          if (GameCenter* center = GameCenter::Instance())
            center->GetPackageManager().AddGoods(GoodsType::Wood, count);
        });
  }
  VibrateHelper::WeakVibrate();
  if (HP <= 0 && Model) {
    if (TallTreeManager* manager = TallTreeManager::Instance())
      manager->AddNeedRefreshTallTree(Model->InstanceID);
  }
  Punch();
  if (HP <= 0 && curCollider_) curCollider_->SetEnabled(false);
  PlaySound();
}

void TallTree::Punch() {
  anim_.Kill();
  engine::TweenSequence sequence = engine::Sequence().BoundTo(*this);
  for (const auto& piece : {model, model0}) {
    if (!piece) continue;
    piece->SetLocalScale(engine::Vec3{1});
    // Both punches are inserted at 0, so that the pieces move together.
    sequence = sequence.Insert(0.0, engine::PunchScale(*piece, engine::Vec3{0.5f, 0, 0.5f}, 0.2, 2, 1));
  }
  anim_ = sequence;
}

void TallTree::PlaySound() {
  if (!SettingManager::IsSoundEffectOpen()) return;
  if (!audioSource_) {
    engine::AudioSource& source = GetObject().Add<engine::AudioSource>();
    source.spatialBlend = 1;
    source.maxDistance = 20;
    source.SetClip("ChopTree");
    audioSource_ = &source;
  }
  audioSource_->Play();
}
