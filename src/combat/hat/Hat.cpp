/*
 * Switches a hat between free and worn, with the trigger and the worn flag changing together, and
 * shows the mesh for its career house's level. Touching a free hat only notifies the player, whose
 * PutOnHat receives it.
 */
#include "combat/hat/Hat.h"

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "shell/GameCenter.h"
#include "world/construction/ConstructionManager.h"

BRISKTOR_COMPONENT(Hat);

void Hat::OnCreate() {
  trigger_ = GetObject().Get<engine::Collider>();
}

void Hat::OnTriggerEnter(engine::Object& other) {
  if (!other.CompareTag(GameConstant::Tag::PLAYER) || isPuttedOn_) return;
  if (PlayerPresenter* player = other.GetInParent<PlayerPresenter>()) player->PutOnHat(*this);
}

void Hat::PutOn() {
  if (trigger_) trigger_->SetEnabled(false);
  isPuttedOn_ = true;
  GetObject().SetLocalScale(engine::Vec3(1));
  // Taken out and cleared before the call, so a listener that sets a new callback does not have it
  // wiped afterwards.
  std::function<void()> callback = std::move(OnPlayPutOn);
  OnPlayPutOn = nullptr;
  if (callback) callback();
}

void Hat::PutOff() {
  if (trigger_) trigger_->SetEnabled(true);
  isPuttedOn_ = false;
}

void Hat::RefreshLevel() {
  SetLevel(GameCenter::Instance()->GetConstructionManager().CareerConsLevel(careerType));
}

void Hat::SetLevel(int level) {
  if (level < 1 || level > static_cast<int>(meshs.size())) return;
  // Level 2 shows meshs[1] and hides the others.
  for (size_t i = 0; i < meshs.size(); ++i)
    if (meshs[i]) meshs[i]->SetActive(static_cast<int>(i) == level - 1);
}
