/*
 * Gives a pickup its goods, its spin and its pay-out. Creation stores the model's local rotation,
 * enabling puts it back and disabling kills the tweens, so a pickup can be reused without the pose
 * or running spin of its last use. Collecting ends in AddEffectToPlayerByLootType, which books
 * goods or heals, depending on the type.
 */
#include "world/loot/LootPresenter.h"
#include "combat/player/CurrentPlayer.h"

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "shell/GameCenter.h"
#include "shell/data/PlayerModel.h"
#include "shell/package/PackageManager.h"
#include "world/loot/GoodsTip.h"

BRISKTOR_COMPONENT(LootPresenter);

namespace {
// A picked-up item's "+N" floats at the player's waist, under the HP bar.
constexpr float kTipBelowHpBar = 3;
constexpr float kVialShare = 0.3f;
}  // namespace

// Sets the goods only; a reused pickup keeps its former values until this is called again.
void LootPresenter::Init(int value, ::GoodsType goodsType, std::string areaID) {
  Value = value;
  GoodsType = goodsType;
  AreaID = std::move(areaID);
}

engine::Object* LootPresenter::Model() const {
  const auto& children = GetObject().Children();
  return children.empty() ? nullptr : children.front();
}

void LootPresenter::OnCreate() {
  // Has to be read before StartRotate overwrites it, as this is the only copy of the original
  // pose.
  if (engine::Object* model = Model()) oriRotation = model->LocalRotation();
}

void LootPresenter::OnEnable() {
  if (engine::Object* model = Model()) model->SetLocalRotation(oriRotation);
}

void LootPresenter::OnDisable() {
  engine::KillTweensOf(GetObject());
}

void LootPresenter::StartRotate() {
  // The fixed pose goes on the model and the turn on the pickup itself, so a tilted model still
  // spins about the pickup's axis.
  if (engine::Object* model = Model()) model->SetLocalRotation(Rotation);
  const engine::Vec3 euler = engine::EulerAngles(GetObject().LocalRotation());
  // Linear easing keeps the speed even from one loop to the next. The tween has no end of its own,
  // so OnDisable has to stop it.
  engine::LocalRotateTo(GetObject(), euler + engine::Vec3{0, 360, 0}, engine::Duration(4.0),
                        engine::RotateMode::Beyond360)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1);
}

void LootPresenter::SetOutline(bool on) {
  std::vector<engine::MeshRenderer*> renderers;
  GetObject().CollectInChildren(renderers, true);
  for (engine::MeshRenderer* renderer : renderers) renderer->outline = on;
}

void LootPresenter::AddEffectToPlayerByLootType() {
  // Comes before the value check, so wood or stone worth nothing still sounds and vibrates.
  if (GoodsType == ::GoodsType::Wood || GoodsType == ::GoodsType::Stone) {
    if (SEPlayer* player = SEPlayer::Instance()) player->PlayOneShot(SEPlayer::SoundEffectType::CollectGoods);
    VibrateHelper::WeakVibrate();
  }
  if (Value < 1) return;
  GameCenter* root = GameCenter::Instance();
  if (!root) return;
  const int type = static_cast<int>(GoodsType);
  const bool shownWithTip = GoodsType == ::GoodsType::Wood || GoodsType == ::GoodsType::Stone ||
                            (type >= 101 && type <= 103) || (type >= 201 && type <= 203);
  // Coins are booked without a tip, while wood, stone and the two number ranges get both.
  if (GoodsType == ::GoodsType::Coin || shownWithTip)
    root->GetPackageManager().AddGoodsWithEffect(GoodsType, Value);
  if (shownWithTip) ShowGoodsTipBelowHpBar(GoodsType, Value, kTipBelowHpBar);
  if (GoodsType == ::GoodsType::Vial) {
    if (PlayerPresenter* player = CurrentPlayer())
      if (const PlayerModel* model = player->Model())
        player->RecoverHp(static_cast<int>(model->MaxHP * kVialShare));
  }
}
