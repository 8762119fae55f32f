#include "combat/weapon/Weapon.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"

BRISKTOR_COMPONENT(Weapon);

namespace {
void Hang(engine::Object* part, engine::Object* socket) {
  if (!part || !socket) return;
  part->SetParent(socket, false);
  part->SetLocalPosition(engine::Vec3(0));
  part->SetLocalRotation(engine::Quat(1, 0, 0, 0));
}
}  // namespace

void Weapon::Bind(engine::Object* rightHand, engine::Object* leftHand, engine::Object* back) {
  Hang(rightHandPart.Get(), rightHand);
  Hang(leftHandPart.Get(), leftHand);
  Hang(backPart.Get(), back);
}

void Weapon::Hide(bool hide) {
  for (engine::Object* part : {rightHandPart.Get(), leftHandPart.Get(), backPart.Get()})
    if (part) part->SetActive(!hide);
}

void Weapon::Destroy() {
  for (engine::Object* part : {rightHandPart.Get(), leftHandPart.Get(), backPart.Get()})
    if (part) part->Destroy();
  GetObject().Destroy();
}
