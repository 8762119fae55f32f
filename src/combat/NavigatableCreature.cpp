/*
 * Puts a navigation agent on a creature and passes its movement orders on. OnCreate has to run
 * first, since it finds or adds the agent; without one, speed, destination and stop calls do
 * nothing.
 */
#include "combat/NavigatableCreature.h"

#include "combat/enemy/EnemyNavigation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

void NavigatableCreature::OnCreate() {
  Creature::OnCreate();
  agent_ = GetObject().Get<engine::NavAgent>();
  if (!agent_) agent_ = &GetObject().Add<engine::NavAgent>();
  if (auto* body = Rigidbody()) body->SetFreezeRotation(true, true, true);
}

std::string NavigatableCreature::GraphNameOf(const std::string& areaID) {
  // Both IDs give one name, so EnemyNavigation merges the bounds of the two areas into a single
  // graph.
  if (areaID == "OpenCamp_1_6" || areaID == "OpenCamp_1_7") return "OpenCamp_1_6&1_7";
  return areaID;
}

void NavigatableCreature::SetTraversableGraph(const std::string& areaID) {
  const std::string graph = GraphNameOf(areaID);
  // The graph is ensured before the agent is pointed at it. The position matters only as the
  // fallback centre when no area has this graph name.
  EnemyNavigation::EnsureGraph(Ctx(), graph, GetObject().Position());
  if (auto* agent = agent_.Get()) agent->SetGraphName(graph);
}

void NavigatableCreature::SetAgentSpeed(float speed) {
  if (auto* agent = agent_.Get()) agent->SetMaxSpeed(speed);
}

void NavigatableCreature::SetDestination(engine::Vec3 point) {
  if (auto* agent = agent_.Get()) agent->SetDestination(point);
}

void NavigatableCreature::SetMoveable(bool moveable) {
  if (auto* agent = agent_.Get()) agent->SetCanMove(moveable);
}

void NavigatableCreature::StopAgent() {
  if (auto* agent = agent_.Get()) agent->Stop();
}

engine::NavAgent* NavigatableCreature::Agent() const {
  return agent_.Get();
}
