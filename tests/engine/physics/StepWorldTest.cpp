/*
 * Checks that engine::StepWorld gives exactly the same motion as Bullet's btDiscreteDynamicsWorld.
 * Two identical scenes are built from one template, advanced by the same number of steps and
 * compared body by body with no tolerance. Midway a ball is taken out of both worlds and later put
 * back, which changes the order of their objects. Every operation has to be done on both scenes in
 * the same order, or the comparison means nothing.
 */
#include "engine/physics/StepWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The same scene in a world of either kind: ground and a wood of still colliders, asleep as the
// game's are, balls thrown among the trunks and a kinematic body sweeping through.
template <class WorldType>
struct Scene {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  WorldType world{&dispatcher, &broadphase, &solver, &config};
  btBoxShape groundShape{btVector3(50, 1, 50)};
  btCapsuleShape trunk{0.4f, 3};
  btSphereShape ball{0.5f};
  std::vector<std::unique_ptr<btCollisionObject>> still;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  Scene() {
    // Bullet then refreshes bounding boxes only for objects that are awake, so the sleeping trunks
    // are skipped.
    world.setForceUpdateAllAabbs(false);
    world.setGravity(btVector3(0, -9.8f, 0));
    AddStill(groundShape, btVector3(0, -1, 0));
    // Eight columns by five rows, 1.3 m apart. Trunks 0.8 m thick leave gaps of 0.5 m, too narrow
    // for balls 1 m across.
    for (int i = 0; i < 40; ++i)
      AddStill(trunk, btVector3(float(i % 8) * 1.3f - 5, 1.5f, float(i / 8) * 1.3f - 3));
    for (int i = 0; i < 5; ++i) {
      auto& body = AddBody(1, btVector3(float(i) - 2, 2 + float(i), 0));
      body.setLinearVelocity(btVector3(1.5f - float(i), 0, 2));
    }
    // Has to be the last body added, because Step takes bodies.back() as the one to move.
    auto& sweeper = AddBody(0, btVector3(-6, 0.5f, 1));
    sweeper.setCollisionFlags(sweeper.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  }
  void AddStill(btCollisionShape& shape, btVector3 at) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(&shape);
    // Placed before it is added: Bullet works out the bounding box on adding, and a sleeping
    // object's box is not refreshed later.
    object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    object->setActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    still.push_back(std::move(object));
  }
  btRigidBody& AddBody(float mass, btVector3 at) {
    btVector3 inertia(0, 0, 0);
    // A ball of mass 1 and radius 0.5 gets 0.4 * 1 * 0.25 = 0.1 about each axis. With zero mass
    // the inertia stays zero, which Bullet takes as immovable.
    if (mass > 0) ball.calculateLocalInertia(mass, inertia);
    auto body = std::make_unique<btRigidBody>(mass, nullptr, &ball, inertia);
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    world.addRigidBody(body.get());
    // Comes after adding, since Bullet puts a body of zero mass to sleep when it is added. The
    // sweeper must stay awake for its bounding box to follow it.
    body->forceActivationState(DISABLE_DEACTIVATION);
    bodies.push_back(std::move(body));
    return *bodies.back();
  }
  void Step(int steps) {
    for (int i = 0; i < steps; ++i) {
      btRigidBody& sweeper = *bodies.back();
      btTransform moved = sweeper.getWorldTransform();
      moved.setOrigin(moved.getOrigin() + btVector3(0.1f, 0, 0));
      sweeper.setWorldTransform(moved);
      // With zero substeps allowed, Bullet runs one step of exactly the time given and carries no
      // remainder over.
      world.stepSimulation(1 / 60.f, 0, 1 / 60.f);
    }
  }
};

TEST(StepWorld, StepsComeOutAsBulletsOwnWorldsEvenAfterRemovingAndReaddingBodies) {
  Scene<btDiscreteDynamicsWorld> plain;
  Scene<engine::StepWorld> ours;
  const auto same = [&] {
    for (size_t i = 0; i < plain.bodies.size(); ++i) {
      const btVector3 a = plain.bodies[i]->getWorldTransform().getOrigin();
      const btVector3 b = ours.bodies[i]->getWorldTransform().getOrigin();
      // Exact equality is intended: contacts solved in another order would already differ in the
      // last bits.
      EXPECT_EQ(a.x(), b.x()) << i;
      EXPECT_EQ(a.y(), b.y()) << i;
      EXPECT_EQ(a.z(), b.z()) << i;
    }
  };
  plain.Step(40);
  ours.Step(40);
  same();
  // Taking a body out moves the world's last object into its place; putting it back adds it last.
  plain.world.removeRigidBody(plain.bodies[1].get());
  ours.world.removeRigidBody(ours.bodies[1].get());
  plain.Step(30);
  ours.Step(30);
  plain.world.addRigidBody(plain.bodies[1].get());
  ours.world.addRigidBody(ours.bodies[1].get());
  plain.bodies[1]->forceActivationState(DISABLE_DEACTIVATION);
  ours.bodies[1]->forceActivationState(DISABLE_DEACTIVATION);
  plain.Step(60);
  ours.Step(60);
  same();
  // The balls did meet the trunks and the ground: the test is not of bodies in empty space.
  EXPECT_GT(plain.dispatcher.getNumManifolds(), 0);
  for (const auto& body : plain.bodies) EXPECT_GT(body->getWorldTransform().getOrigin().y(), -0.1f);
}

}  // namespace
