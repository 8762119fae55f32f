/*
 * Gives each physics test a fresh engine, short builders for boxes, floors, characters and bodies,
 * and a component that writes trigger callbacks into a list the test owns. The builders put
 * objects straight into the fixture's world, and time passes only when a test steps the context,
 * mostly through Run. They return references, so a test can go on changing an object before its
 * first step.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"

namespace physics_test {

using engine::Object;
using engine::Vec3;

inline constexpr int kGroundLayer = 8;
inline constexpr float kStep = 1 / 60.f;

// Writes "listener+other" on enter and "listener-other" on exit.
struct TriggerLog : engine::Component {
  // Keeps only the address, so the list must outlive the component.
  explicit TriggerLog(std::vector<std::string>& l) : log(&l) {}
  void OnTriggerEnter(Object& other) override { log->push_back(GetObject().Name() + "+" + other.Name()); }
  void OnTriggerExit(Object& other) override { log->push_back(GetObject().Name() + "-" + other.Name()); }
  std::vector<std::string>* log;
};

struct PhysicsFixture : ::testing::Test {
  engine::Context ctx{{}, {}};
  // Both references are bound from ctx, so ctx has to be declared before them.
  engine::World& world = ctx.GetWorld();
  engine::Physics& physics = ctx.GetPhysics();

  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame: 0.1 s gives 6 frames, and kStep itself gives
    // exactly 1.
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) ctx.Frame(kStep);
  }

  Object& Box(const std::string& name, Vec3 position, Vec3 size, int layer = 0) {
    Object& o = world.Create(name);
    o.SetLayer(layer);
    o.SetPosition(position);
    o.Add<engine::BoxCollider>().SetSize(size);
    return o;
  }

  // A wide floor whose top is at y = 0.
  Object& Ground() { return Box("ground", {0, -0.5f, 0}, {60, 1, 60}, kGroundLayer); }

  // An upright character: feet at the object's origin, a capsule 1.8 m tall and 0.4 m round.
  engine::Rigidbody& Walker(const std::string& name, Vec3 feet) {
    Object& o = world.Create(name);
    o.SetPosition(feet);
    auto& capsule = o.Add<engine::CapsuleCollider>();
    capsule.SetRadius(0.4f);
    capsule.SetHeight(1.8f);
    capsule.SetCenter({0, 0.9f, 0});
    auto& body = o.Add<engine::Rigidbody>();
    body.SetMass(70);
    body.SetCharacter(true);
    body.SetFreezeRotation(true, true, true);
    return body;
  }

  engine::Rigidbody& Body(Object& o, float mass = 1) {
    auto& body = o.Add<engine::Rigidbody>();
    body.SetMass(mass);
    return body;
  }
};

}  // namespace physics_test
