/*
 * Carries a tree or stone node from hit to pickup to regrowth. BeHit passes on to Hit, which
 * checks the tool, takes the damage from the bound ResourceModel, hands the released goods to
 * Credit and then redraws the node. Hits do nothing until Init has bound a model; a static node
 * gets its own by registering with ResourceManager. A fallen node is queued there too, and Reborn
 * later refills the model and binds it anew.
 */
#include "world/resource/Resource.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "combat/CreatureManager.h"
#include "combat/DamageSource.h"
#include "data/ResourceMetaModel.h"
#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "foundation/settings/SettingManager.h"
#include "foundation/vibration/VibrateHelper.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/package/PackageManager.h"
#include "world/construction/ConstructionManager.h"
#include "world/loot/GoodsTip.h"
#include "world/loot/LootsManager.h"
#include "world/resource/HitFlash.h"
#include "world/resource/IGoodsCarrier.h"
#include "world/resource/ResourceManager.h"
#include "world/resource/ResourceModel.h"

BRISKTOR_COMPONENT(Resource);

namespace {

constexpr int kChipsPerHit = 10;

bool IsWood(GoodsType type) {
  return type == GoodsType::Wood || type == GoodsType::GoldWood;
}

bool IsGoldGoods(GoodsType type) {
  return type == GoodsType::GoldWood || type == GoodsType::GoldStone;
}

}  // namespace

void Resource::OnCreate() {
  const std::string& name = GetObject().Name();
  // The id is the name up to the first bracket: "Oak(Clone)" gives "Oak", and a name with no
  // bracket is kept whole because find then returns npos. AddStaticResource looks up the node's
  // data by it.
  id_ = name.substr(0, name.find('('));
  curCollider_ = GetObject().Get<engine::Collider>();
  const auto& children = GetObject().Children();
  if (!children.empty()) meshModel_ = children.front();
  // Registering comes last, since the manager calls straight back into Init, which needs the
  // collider found above.
  if (isStatic) {
    if (ResourceManager* manager = ResourceManager::Instance()) manager->AddStaticResource(*this);
  }
}

bool Resource::IsAlive() const {
  return model_ && model_->CurrentHP > 0;
}

engine::Object& Resource::PathPoint() const {
  return pathPoint ? *pathPoint : GetObject();
}

void Resource::Init(ResourceModel& model) {
  model_ = &model;
  if (curCollider_) curCollider_->SetEnabled(model.CurrentHP > 0);
  RefreshState(model.CurrentHP / model.MetaModel->MaxHP);
  ChangeState(model.IsGold);
}

void Resource::RefreshState(float hpRate) {
  if (model_ && model_->CurrentHP > 0 && curCollider_) curCollider_->SetEnabled(true);
  // Rounding up keeps a block standing while any HP is left: 4 blocks at a rate of 0.3 give 1.2,
  // so 2 are shown, and only a rate of 0 hides them all.
  const auto shown = static_cast<size_t>(std::ceil(static_cast<float>(blocks.size()) * hpRate));
  for (size_t i = 0; i < blocks.size(); ++i)
    if (blocks[i]) blocks[i]->SetActive(i < shown);
}

void Resource::ChangeState(bool gold) {
  if (gold == isGold_) return;
  isGold_ = gold;
  // Normal trees and stones keep their own palette colours; gold repaints them all.
  for (const auto& renderer : meshRenderers)
    if (renderer) renderer->look = gold ? engine::MeshLook::Gold : engine::MeshLook::Normal;
}

void Resource::Reborn(engine::Random& random) {
  if (!model_) return;
  model_->Reborn(random);
  Init(*model_);
}

void Resource::BeHit(float, const DamageSource& source) {
  Hit(source.transform.Get(), source.weaponLevel, source.creatureLevel);
}

void Resource::Hit(engine::Object* hitter, int weaponLevel, int creatureLevel) {
  if (!model_ || model_->CurrentHP <= 0) return;
  const bool byPlayer = hitter && hitter->CompareTag(GameConstant::Tag::PLAYER);
  const bool byAlly = hitter && hitter->CompareTag(GameConstant::Tag::ALLY);
  // A level 3 node needs weaponLevel 2 or more: 1 < 3 - 1 is turned away, 2 is not.
  if (weaponLevel < model_->MetaModel->ResourceLevel - 1) {
    if (byPlayer) CreatureManager::PopPlayer();
    return;
  }

  float damage = GameConstant::GetResourceToolDamage(weaponLevel, creatureLevel);
  // Everyone but the player is scaled by ALLY_RATE, a missing hitter included.
  if (!byPlayer) damage *= GameConstant::ALLY_RATE;
  // Fixed now: the pickups credit these a second later, whatever the node has become.
  const GoodsType type = model_->GoodsType();
  const int drop = model_->TakeDamage(damage);
  // Gold goods go out as one pickup per five, rounded up: a drop of 6 gives (6 + 4) / 5 = 2, and a
  // drop of 0 gives none.
  const int pickups = IsGoldGoods(type) ? (drop + 4) / 5 : model_->MetaModel->SingleTimeMaxLootPrefabs;
  // For any other hitter the goods have left the model but go to nobody.
  if (byPlayer || byAlly) Credit(*hitter, type, drop, pickups);

  const float maxHP = model_->MetaModel->MaxHP;
  RefreshState(model_->CurrentHP / maxHP);
  if (model_->CurrentHP <= 0) {
    if (ResourceManager* manager = ResourceManager::Instance()) manager->AddNeedRefreshResource(*model_);
  }
  Punch();
  flash_.Flash(*this, meshRenderers);
  if (hitEffect) hitEffect->Emit(kChipsPerHit);
  if (model_->CurrentHP <= 0 && curCollider_) curCollider_->SetEnabled(false);
  PlaySound();
}

void Resource::Credit(engine::Object& hitter, GoodsType type, int drop, int pickups) {
  GameCenter* root = GameCenter::Instance();
  if (!root) return;
  const bool byPlayer = hitter.CompareTag(GameConstant::Tag::PLAYER);
  int credited = drop;
  std::function<void()> callBack;
  if (byPlayer) {
    // The bonus applies to wood only, and halves round to even: a drop of 10 at a bonus of 1.25 is
    // 12.5 and credits 12. The model has still lost just the 10.
    if (IsWood(type))
      credited = static_cast<int>(
          std::nearbyint(root->GetConstructionManager().TreeBonus() * static_cast<float>(drop)));
    // Captures values only, so the credit does not depend on this node when the pickups land.
    callBack = [type, credited] { CreditPlayerWithTip(type, credited); };
  } else if (hitter.Get<IGoodsCarrier>()) {
    // A worker's goods land in its pack, if it is still there when they arrive.
    callBack = [worker = engine::Handle<engine::Object>(&hitter), type, drop] {
      if (engine::Object* alive = worker.Get())
        if (IGoodsCarrier* keeper = alive->Get<IGoodsCarrier>()) keeper->AddGoods(type, drop);
    };
  }
  // callBack is still empty for an ally without an IGoodsCarrier; the loot is requested all the
  // same, but with nothing to credit.
  root->GetLootsManager().CreateLootAndCollect(type, GetObject().Position(), credited, pickups, &hitter,
                                               std::move(callBack));
  if (byPlayer) VibrateHelper::WeakVibrate();
}

void Resource::Punch() {
  if (!meshModel_) return;
  // Back to unit scale, so that hits in quick succession do not build on a half-finished punch.
  meshModel_->SetLocalScale(engine::Vec3{1});
  anim_.Kill();
  anim_ = engine::PunchScale(*meshModel_, engine::Vec3{0.5f, 0.2f, 0.5f}, engine::Duration(0.2), 2, 1);
}

void Resource::PlaySound() {
  if (!SettingManager::IsSoundEffectOpen() || !model_) return;
  if (!audioSource_) {
    engine::AudioSource& source = GetObject().Add<engine::AudioSource>();
    source.spatialBlend = 1;
    source.maxDistance = 20;
    audioSource_ = &source;
  }
  audioSource_->SetClip(IsWood(model_->GoodsType()) ? "ChopTree" : "CollectStone");
  audioSource_->Play();
}
