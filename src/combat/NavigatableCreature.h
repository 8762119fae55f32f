#pragma once
#include <string>

#include "combat/Creature.h"

namespace engine {
class NavAgent;
}

// A creature that walks the navigation graph of its area.
class NavigatableCreature : public Creature {
 public:
  // The creature's creation step, then the agent; the body never tips over.
  void OnCreate() override;
  // The graph named after the area; the two halves of the split open camp share one.
  void SetTraversableGraph(const std::string& areaID);
  void SetAgentSpeed(float speed);
  void SetDestination(engine::Vec3 point);
  void SetMoveable(bool moveable);
  // Forgets the destination and stands still.
  void StopAgent();
  engine::NavAgent* Agent() const;

  static std::string GraphNameOf(const std::string& areaID);

 private:
  engine::Handle<engine::NavAgent> agent_;

  BOOST_DESCRIBE_CLASS(NavigatableCreature, (Creature), (), (), ())
};
