#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

// A weapon in hand: its parts hang on the holder's sockets.
class Weapon : public engine::Component {
 public:
  // Hangs each part on its socket with no offset or turn.
  void Bind(engine::Object* rightHand, engine::Object* leftHand, engine::Object* back);
  void Hide(bool hide);
  // Destroys the parts and the weapon object.
  void Destroy();
  // Where shots start; none for a weapon that fires nothing.
  engine::Object* FirePoint() const { return firePoint.Get(); }

 private:
  engine::Handle<engine::Object> rightHandPart;
  engine::Handle<engine::Object> leftHandPart;
  engine::Handle<engine::Object> backPart;
  engine::Handle<engine::Object> firePoint;

  BOOST_DESCRIBE_CLASS(Weapon, (engine::Component), (), (),
                       (rightHandPart, leftHandPart, backPart, firePoint))
};
