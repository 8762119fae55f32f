#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
}

// A weapon in a character's hands: its visible parts for the right hand, the left hand and the
// back, and the fire point its shots start from. The parts hang on the holder's sockets, not
// under this object.
class Weapon : public engine::Component {
 public:
  // Each part that is set moves to its socket, at the socket's origin and turned with it.
  void Bind(engine::Object* rightHand, engine::Object* leftHand, engine::Object* back);
  // Hides or shows the parts (riding, digging, putting on a hat).
  void Hide(bool hide);
  // Destroys the parts and the weapon object (the parts hang elsewhere, so each goes by name).
  void Destroy();

  engine::Object* FirePoint() const { return firePoint.Get(); }
  engine::Object* RightHandWeapon() const { return rightHandWeapon.Get(); }
  engine::Object* LeftHandWeapon() const { return leftHandWeapon.Get(); }
  engine::Object* BackWeapon() const { return backWeapon.Get(); }

 private:
  template <class F>
  void ForEachPart(F&& f) const;

  engine::Handle<engine::Object> rightHandWeapon;
  engine::Handle<engine::Object> leftHandWeapon;
  engine::Handle<engine::Object> backWeapon;
  engine::Handle<engine::Object> firePoint;

  BOOST_DESCRIBE_CLASS(Weapon, (engine::Component), (), (),
                       (rightHandWeapon, leftHandWeapon, backWeapon, firePoint))
};
