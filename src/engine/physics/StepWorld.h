#pragma once
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

// Bullet's world walks every collision object at each step to refresh bounds, save kinematic
// poses and number the simulation islands, though only bodies move or join islands here: every
// collider standing on its own is static and asleep, and refreshes its bounds when it is moved.
// On an island of many trees and stones those walks cost more than the bodies. This world makes
// the same passes over its rigid bodies alone, in the order of its own list, so that a step
// comes out as it did.
class StepWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void addCollisionObject(btCollisionObject* object, int group, int mask) override;
  void removeCollisionObject(btCollisionObject* object) override;
  void removeRigidBody(btRigidBody* body) override;

 protected:
  void updateAabbs() override;
  void saveKinematicState(btScalar timeStep) override;
  void calculateSimulationIslands() override;

 private:
  std::vector<btCollisionObject*> bodies_;  // sorted by their place in the world's list
};

}  // namespace engine
