#pragma once
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsProxy.h"
#include "engine/scene/Component.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Physics;
class Rigidbody;

// A shape on an object. Solid colliders under a Rigidbody move with the nearest one above them;
// the others stand still (or follow their transform). A trigger reports who enters and leaves.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool trigger);
  Vec3 Center() const { return center; }
  void SetCenter(Vec3 value);
  // The body this collider moves with, if any.
  Rigidbody* AttachedRigidbody() const { return body_; }

  // World-space triangles of the surface, wound so that cross(b - a, c - a) points outwards.
  virtual void AppendTriangles(std::vector<Vec3>& corners) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // A new Bullet shape for the current fields, sized by the object's scale.
  virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;
  // Triangle meshes never ride on a moving body.
  virtual bool CanJoinBody() const { return true; }
  // Rebuilds the shape after a field changed, keeping the contacts it still has.
  void Refresh();
  // Collider space (object transform with the center applied) to world.
  Mat4 ShapeMatrix() const;

  bool isTrigger = false;
  Vec3 center{0};

 private:
  friend class Physics;
  friend class Rigidbody;
  friend class TriggerTracker;
  struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    bool operator==(const Pose&) const = default;
  };

  Rigidbody* FindBody() const;
  void Attach();
  void Detach();
  void Reattach();
  void BuildShape();
  int StandaloneFlags() const;
  Pose WorldPose() const;
  // Standalone colliders and triggers follow their transform, or the body they ride on.
  void SyncPlacement();
  Pose PlacementPose() const;
  float MinExtent() const { return minExtent_; }

  Physics* physics_ = nullptr;
  Rigidbody* body_ = nullptr;
  bool attached_ = false;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> standalone_;
  PhysicsProxy proxy_;
  Vec3 shapeScale_{1};
  float minExtent_ = 0;
  Mat4 placedMatrix_{0};
  Pose placed_;
  int childIndex_ = -1;  // in the body's compound shape

  BOOST_DESCRIBE_CLASS(Collider, (Component), (), (isTrigger, center), ())
};

}  // namespace engine
