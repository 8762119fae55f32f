#pragma once
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class dtPathCorridor;

namespace engine {

class NavGraph;
class Rigidbody;

// Walks its object along a navigation graph towards a destination, through the Rigidbody's
// velocity when there is one and through the transform otherwise, turning it to face its way.
// The destination may be set every frame; the way is planned again only when it moved far, or
// when something (a dash, a knock-back) carried the object off its way.
class NavAgent : public Component {
 public:
  NavAgent();
  ~NavAgent() override;

  void SetDestination(Vec3 destination);
  // Forgets the destination and stands still.
  void Stop();
  bool HasDestination() const { return hasDestination_; }
  Vec3 Destination() const { return destination_; }
  // Within the stopping distance of the destination (or of the reachable point nearest it).
  bool HasArrived() const { return arrived_; }
  // Along the planned way; 0 with none.
  float RemainingDistance() const { return remaining_; }

  // While false the agent leaves the object's motion to others but keeps track of where it is.
  bool CanMove() const { return canMove; }
  void SetCanMove(bool value);
  float MaxSpeed() const { return maxSpeed; }
  void SetMaxSpeed(float value) { maxSpeed = value; }
  float StoppingDistance() const { return stoppingDistance; }
  void SetStoppingDistance(float value) { stoppingDistance = value; }
  const std::string& GraphName() const { return graph; }
  void SetGraphName(std::string name);

  void OnFixedUpdate(float dt) override;
  void OnDisable() override;

 private:
  Vec3 CurrentPosition() const;
  bool Plan(NavGraph& graphNow, Vec3 position);
  void Track(NavGraph& graphNow, Vec3 position);
  void Steer(NavGraph& graphNow, Vec3 position, float dt);
  void Move(NavGraph& graphNow, Vec3 velocity, float dt);
  void Face(Vec3 direction, float dt);

  std::string graph;
  float maxSpeed = 3.5f;
  float stoppingDistance = 0.2f;
  float turnSpeed = 720;  // degrees per second
  bool canMove = true;

  std::unique_ptr<dtPathCorridor> corridor_;
  NavGraph* planned_ = nullptr;  // the graph the corridor belongs to
  uint32_t plannedVersion_ = 0;
  Vec3 plannedFor_{0};
  Vec3 destination_{0};
  bool hasDestination_ = false;
  bool hasWay_ = false;
  bool arrived_ = false;
  float remaining_ = 0;

  BOOST_DESCRIBE_CLASS(NavAgent, (Component), (), (), (graph, maxSpeed, stoppingDistance, turnSpeed, canMove))
};

}  // namespace engine
