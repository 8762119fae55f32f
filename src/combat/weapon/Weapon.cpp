/*
 * Hangs a weapon's parts on a character's sockets and shows, hides or destroys them together. The
 * parts are reached through handles, so each operation skips those that are unset.
 */
#include "combat/weapon/Weapon.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"

BRISKTOR_COMPONENT(Weapon);

namespace {

void Mount(engine::Object* part, engine::Object* socket) {
  if (!part || !socket) return;
  // Position and rotation are reset after the parent changes because both are relative to it. The
  // part's local scale is not touched here.
  part->SetParent(socket, false);
  part->SetLocalPosition(engine::Vec3(0));
  part->SetLocalRotation(engine::Quat(1, 0, 0, 0));
}

}  // namespace

template <class F>
void Weapon::ForEachPart(F&& f) const {
  for (const auto* part : {&rightHandWeapon, &leftHandWeapon, &backWeapon})
    if (engine::Object* object = part->Get()) f(*object);
}

void Weapon::Bind(engine::Object* rightHand, engine::Object* leftHand, engine::Object* back) {
  Mount(rightHandWeapon.Get(), rightHand);
  Mount(leftHandWeapon.Get(), leftHand);
  Mount(backWeapon.Get(), back);
}

void Weapon::Hide(bool hide) {
  ForEachPart([hide](engine::Object& part) { part.SetActive(!hide); });
}

void Weapon::Destroy() {
  // The parts go first, while this component and the handles that lead to them still exist.
  ForEachPart([](engine::Object& part) { part.Destroy(); });
  GetObject().Destroy();
}
