/*
 * Spares still objects the per-step passes by keeping a list of the rigid bodies and walking that
 * instead of the whole world. The add and remove overrides keep the list matching the world, and
 * updateAabbs puts it in world order before the islands are worked out. Where the short passes
 * don't cover a case, Bullet's own run instead.
 */
#include "engine/physics/StepWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>

namespace engine {

void StepWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
  btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
  if (btRigidBody::upcast(object)) bodies_.push_back(object);
}

void StepWorld::removeCollisionObject(btCollisionObject* object) {
  std::erase(bodies_, object);
  btDiscreteDynamicsWorld::removeCollisionObject(object);
}

// Bullet takes rigid bodies out through this call without passing removeCollisionObject, so the
// list has to be trimmed here as well.
void StepWorld::removeRigidBody(btRigidBody* body) {
  std::erase(bodies_, body);
  btDiscreteDynamicsWorld::removeRigidBody(body);
}

void StepWorld::updateAabbs() {
  if (getForceUpdateAllAabbs()) {
    btDiscreteDynamicsWorld::updateAabbs();
    return;
  }
  // Removing an object moves the world's last one into its place.
  std::sort(bodies_.begin(), bodies_.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
    return a->getWorldArrayIndex() < b->getWorldArrayIndex();
  });
  for (btCollisionObject* object : bodies_)
    if (object->isActive()) updateSingleAabb(object);
}

void StepWorld::saveKinematicState(btScalar timeStep) {
  for (btCollisionObject* object : bodies_)
    if (btRigidBody* body = btRigidBody::upcast(object);
        body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
      body->saveKinematicState(timeStep);
}

// Still objects keep the island tag -1 they were made with, which Bullet's own pass would give
// them again; nothing reads their other island fields.
void StepWorld::calculateSimulationIslands() {
  // Constraints and predictive contacts also join bodies into islands, which the short pass below
  // doesn't do.
  if (getForceUpdateAllAabbs() || m_constraints.size() > 0 || m_predictiveManifolds.size() > 0) {
    btDiscreteDynamicsWorld::calculateSimulationIslands();
    return;
  }
  btSimulationIslandManager& islands = *getSimulationIslandManager();
  int count = 0;
  for (btCollisionObject* object : bodies_) {
    // Tags index the union-find, so they must run without gaps: dynamic, kinematic, dynamic gives
    // 0, none, 1.
    if (!object->isStaticOrKinematicObject()) object->setIslandTag(count++);
    object->setCompanionId(-1);
    object->setHitFraction(1);
  }
  islands.initUnionFind(count);
  islands.findUnions(getDispatcher(), this);
  int index = 0;
  for (btCollisionObject* object : bodies_) {
    if (object->isStaticOrKinematicObject()) {
      object->setIslandTag(-1);
      object->setCompanionId(-2);
      continue;
    }
    // This loop skips the same bodies in the same order as the first, so index equals the tag
    // given there.
    object->setIslandTag(islands.getUnionFind().find(index));
    // Bullet's island building reads m_sz as the object's place in the world array, so this must
    // wait until all unions are made.
    islands.getUnionFind().getElement(index).m_sz = object->getWorldArrayIndex();
    object->setCompanionId(-1);
    ++index;
  }
}

}  // namespace engine
