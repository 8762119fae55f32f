/*
 * Shows one item by name and, if a model is listed for it, turning in 3D at the icon's place. Init
 * stores the goods and the callback, and Show then fills the view. ShowItem3D makes a stage with
 * its own camera, frames the model and turns the flat icon transparent, while FollowIcon fits the
 * camera's viewport to the icon on each late update. Dismissing or destroying the dialog removes
 * the stage.
 */
#include "world/box/SpecialLootInfoDialog.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "foundation/localization/ComposedTextKeys.h"
#include "foundation/localization/I18N.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "shell/hud/GoodsIconImage.h"

BRISKTOR_COMPONENT(SpecialLootInfoDialog);

namespace {

constexpr const char* kStage = "SpecialLootStage";
// The item stands this far in front of its camera, and fills this share of the icon's place.
constexpr float kPlaneDistance = 10;
constexpr float kFill = 0.9f;
constexpr float kTurnSeconds = 4;

// The model the goods' icon is drawn from.
std::string ModelOf(GoodsType goods) {
  // Maps goods names to model names. A missing entry, or one that is not a string, gives an empty
  // name, which ShowItem3D takes as no 3D view.
  const auto& table = engine::Context::Current().GetAssets().Load("ui/GoodsIcons");
  const auto found = table.find(std::string(GoodsTypeName(goods)));
  return found != table.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

SpecialLootInfoDialog& SpecialLootInfoDialog::Init(::GoodsType goods, std::function<void()> onDimiss) {
  goodsType = goods;
  // On a dialog that is already open this replaces the earlier callback without running it.
  OnDimiss = std::move(onDimiss);
  return *this;
}

void SpecialLootInfoDialog::Show() {
  RefreshView();
  // Shown again while open: only the item changes.
  if (IsShowing()) return;
  ShowWithFade();
}

void SpecialLootInfoDialog::RefreshView() {
  // Every special goods type has its name under this prefix.
  const std::string nameKey = ComposedTextKeys::GoodsName(goodsType);
  if (goodsName) goodsName->SetText(I18N::Text(nameKey));
  // The picture is drawn from the item's own model, statue pieces included.
  if (icon) icon->SetGoodsType(goodsType);
  ShowItem3D();
}

engine::Object* SpecialLootInfoDialog::Item3D() const {
  return stage_ ? stage_->Find("Pivot/Item") : nullptr;
}

void SpecialLootInfoDialog::ShowItem3D() {
  const std::string model = ModelOf(goodsType);
  // Falls back to the flat icon, and also removes a stage left from the item shown before.
  if (model.empty()) return RemoveItem3D();
  // The stage is kept between items, so a new item on an open dialog swaps only the model and its
  // framing.
  if (!stage_) stage_ = &Ctx().GetAssets().Instantiate(kStage);
  engine::Object* item = Item3D();
  engine::Object* pivot = stage_->Find("Pivot");
  engine::MeshRenderer* renderer = item ? item->Get<engine::MeshRenderer>() : nullptr;
  engine::Camera* camera = stage_->Find("UICamera")->Get<engine::Camera>();
  if (!renderer || !pivot || !camera) return;
  renderer->model = model;
  // Centred on its pivot and framed whole, whatever its size.
  float radius = 0.5f;
  if (const auto& mesh = renderer->Mesh()) {
    engine::Vec3 min, max;
    mesh->Bounds(min, max);
    // Moves the middle of the bounds onto the pivot: bounds from (0, 0, 0) to (2, 4, 2) give (-1,
    // -2, -1).
    item->SetLocalPosition(-(min + max) * 0.5f);
    // Turning about y, it reaches out as far as its footprint's corners.
    const engine::Vec3 extent = max - min;
    // Those bounds have a footprint radius of 1.41 and a half height of 2, so radius is 2. The
    // 0.01 keeps the view angle above zero for a mesh without extent.
    radius = std::max({glm::length(engine::Vec2(extent.x, extent.z)) * 0.5f, extent.y * 0.5f, 0.01f});
  }
  // For radius 2, 2 / 0.9 / 10 is 0.222, whose arctangent is 12.5 degrees, so the full angle is
  // about 25.
  camera->fieldOfView = glm::degrees(2 * std::atan(radius / kFill / kPlaneDistance));
  pivot->SetLocalPosition({0, 0, kPlaneDistance});
  // The previous item's endless turn must end first, or two tweens would drive the same rotation.
  engine::KillTweensOf(*pivot);
  pivot->SetLocalRotation(engine::Euler(-12, 0, 0));
  engine::LocalRotateTo(*pivot, {-12, 360, 0}, kTurnSeconds, engine::RotateMode::Beyond360)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1)
      .Unscaled();
  // The 3D item takes the icon's place.
  if (icon) icon->SetAlpha(0);
  // Sets the viewport now instead of waiting for the next late update.
  FollowIcon();
}

void SpecialLootInfoDialog::RemoveItem3D() {
  if (stage_) stage_->Destroy();
  // ShowItem3D makes a new stage only when this is null.
  stage_ = nullptr;
  if (icon) icon->SetAlpha(1);
}

void SpecialLootInfoDialog::FollowIcon() {
  engine::Camera* camera = stage_ ? stage_->Find("UICamera")->Get<engine::Camera>() : nullptr;
  if (!camera || !icon) return;
  const engine::ui::Rect local = icon->LocalRect();
  engine::Vec2 a, b;
  engine::UiSystem& ui = Ctx().GetUi();
  if (!ui.LocalToScreen(icon->GetObject(), local.min, a) ||
      !ui.LocalToScreen(icon->GetObject(), local.max, b))
    return;
  const engine::ContextOptions& screen = Ctx().Options();
  const engine::Vec2 size(static_cast<float>(screen.screenWidth), static_cast<float>(screen.screenHeight));
  // Sorting the corners keeps the size positive if the conversion flips an axis. On a 1000 by 2000
  // screen, (400, 900) and (600, 1100) give the viewport {0.4, 0.45, 0.2, 0.1}.
  const engine::Vec2 low = glm::min(a, b) / size, high = glm::max(a, b) / size;
  camera->viewport = {low.x, low.y, high.x - low.x, high.y - low.y};
}

void SpecialLootInfoDialog::OnLateUpdate(float) {
  FollowIcon();
}

void SpecialLootInfoDialog::OnDestroy() {
  // Covers a dialog destroyed without being dismissed; after a dismissal there is no stage left to
  // destroy.
  RemoveItem3D();
}

void SpecialLootInfoDialog::OnShow() {
  if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShot(SEPlayer::SoundEffectType::CommonDialogOpen);
  VibrateHelper::WeakVibrate();
  if (light) {
    engine::LocalRotateTo(*light, {0, 0, 360}, 2.0, engine::RotateMode::Beyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1)
        .Unscaled();
  }
}

void SpecialLootInfoDialog::OnDismiss() {
  // The light's turn loops without end, so it has to be stopped here.
  if (light) engine::KillTweensOf(*light);
  RemoveItem3D();
  if (OnDimiss) OnDimiss();
}

void SpecialLootInfoDialog::OnCloseButton() {
  if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShot(SEPlayer::SoundEffectType::RewardSpecialItem);
  BaseDialog::OnCloseButton();
}
