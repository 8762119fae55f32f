#pragma once
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsProxy.h"
#include "engine/scene/Component.h"

class btRigidBody;
class btCompoundShape;
class btCollisionShape;

namespace engine {

class Physics;
class Collider;

// A moving body made of the solid colliders on its object and below. Dynamic bodies are
// driven by velocity and gravity; kinematic ones follow their transform. The transform shows
// the body interpolated between the last two steps; Position() is where the body really is.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  bool IsKinematic() const { return kinematic; }
  void SetKinematic(bool value);
  float Mass() const { return mass; }
  void SetMass(float value);
  bool UsesGravity() const { return useGravity; }
  void SetUseGravity(bool value);
  float Drag() const { return drag; }
  void SetDrag(float value);
  float Friction() const { return friction; }
  void SetFriction(float value);
  void SetFreezePosition(bool x, bool z);
  void SetFreezeRotation(bool x, bool y, bool z);
  // A walking character keeps the velocity the game sets each step and grips the ground it
  // stands on: it neither slides down gentle slopes nor hops over bumps and steps, follows the
  // ground downhill and slides along walls. Only the game sends it upwards (SetVelocity with
  // y > 0.5). Left alone, its friction brings it to rest.
  bool IsCharacter() const { return character; }
  void SetCharacter(bool value);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  // Sets x and z and keeps the vertical speed gravity gave the body.
  void SetHorizontalVelocity(Vec3 velocity);

  // The pose after the last step.
  Vec3 Position() const { return position_; }
  Quat Rotation() const { return rotation_; }
  // Teleports: the body is there at once; triggers see it leave and arrive on the next step.
  void SetPosition(Vec3 position);
  void SetRotation(const Quat& rotation);

  // Standing on something no steeper than 45 degrees at the last step.
  bool IsGrounded() const { return grounded_; }
  Vec3 GroundNormal() const { return groundNormal_; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  friend class Collider;
  friend class TriggerTracker;

  void ApplySettings();
  void ApplyMass();
  void ApplyFreezing();
  void ApplyDrag();
  void ApplyMaterial();
  void RebuildShape();
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void ClaimColliders();
  void ReleaseColliders();
  // Where a collider riding on this body is now, from its place relative to the body's object.
  void PoseOf(const Collider& collider, Vec3& position, Quat& rotation) const;
  void Place(Vec3 position, const Quat& rotation, bool teleport);
  // Bullet's body sits where its shape does: a lone collider's shape is the body's shape, moved
  // by the collider's place on the object; several go into a compound around the object.
  void WriteTransform(Vec3 position, const Quat& rotation);

  // Step phases, called by Physics.
  void PickUpTransformWrites();
  void BeforeStep(Vec3 gravity, float dt);
  void MoveLikeACharacter(Vec3 gravity, float dt, Vec3& pull);
  void AfterStep();
  void ClearContacts();
  void NoteContact(Vec3 normalTowardBody);
  void Interpolate(float alpha);

  float mass = 1;
  bool kinematic = false;
  bool useGravity = true;
  float drag = 0;
  float angularDrag = 0.05f;
  float friction = 0.5f;
  bool freezePositionX = false;
  bool freezePositionZ = false;
  bool freezeRotationX = false;
  bool freezeRotationY = false;
  bool freezeRotationZ = false;
  bool interpolate = true;
  bool character = false;

  Physics* physics_ = nullptr;
  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btCollisionShape> empty_;
  PhysicsProxy proxy_;
  std::vector<Collider*> solids_;    // in the order of the compound's children
  std::vector<Collider*> triggers_;  // riding on this body
  Vec3 shapeOffset_{0};              // the shape's place in the object's frame
  Quat shapeTurn_{1, 0, 0, 0};
  bool registered_ = false;

  Vec3 position_{0};
  Quat rotation_{1, 0, 0, 0};
  Vec3 previousPosition_{0};
  Quat previousRotation_{1, 0, 0, 0};
  Vec3 writtenPosition_{0};  // local transform as last written, to notice the game's writes
  Quat writtenRotation_{1, 0, 0, 0};

  bool grounded_ = false;
  bool wasGrounded_ = false;  // at the step before
  bool supported_ = false;    // touching anything below it
  bool steered_ = false;      // the game set the velocity since the last step
  bool launched_ = false;     // sent upwards by the game, so not held to the ground
  Vec3 groundNormal_{0, 1, 0};

  BOOST_DESCRIBE_CLASS(Rigidbody, (Component), (), (),
                       (mass, kinematic, useGravity, drag, angularDrag, friction, freezePositionX,
                        freezePositionZ, freezeRotationX, freezeRotationY, freezeRotationZ, interpolate,
                        character))
};

}  // namespace engine
