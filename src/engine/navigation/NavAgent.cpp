/*
 * Steers an object along a Detour path corridor, one fixed step at a time. OnFixedUpdate asks for
 * the graph, then either plans a corridor or moves the existing one along with the object, and
 * last sets the motion from the corridor's next corners. hasWay_ tells whether the corridor may be
 * used: only a successful Plan sets it, and clearing it makes the next step plan again. Setting a
 * destination only records it; the search waits for the next fixed step.
 */
#include "engine/navigation/NavAgent.h"

#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/navigation/NavGraph.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace engine {

BRISKTOR_COMPONENT(NavAgent);

namespace {

constexpr int kMaxPath = 256;
constexpr int kCorners = 4;
// Plan again when the destination moved this far since the last plan, or when the object is
// this far from where its way says it should be.
constexpr float kReplanDistance = 0.5f;
constexpr float kOffTheWay = 0.3f;

Vec3 Flat(Vec3 v) {
  return {v.x, 0, v.z};
}

float FlatDistance(Vec3 a, Vec3 b) {
  return glm::length(Flat(b - a));
}

Vec3 At(const float* p) {
  return {p[0], p[1], p[2]};
}

}  // namespace

NavAgent::NavAgent() : corridor_(std::make_unique<dtPathCorridor>()) {
  corridor_->init(kMaxPath);
}

// Defined here because unique_ptr needs the complete dtPathCorridor to delete it, and the header
// only declares that class.
NavAgent::~NavAgent() = default;

void NavAgent::SetDestination(Vec3 destination) {
  destination_ = destination;
  hasDestination_ = true;
}

void NavAgent::Stop() {
  hasDestination_ = false;
  hasWay_ = false;
  arrived_ = false;
  remaining_ = 0;
  Rigidbody* body = GetObject().Get<Rigidbody>();
  // With canMove off something else drives the body, so its velocity is left alone.
  if (canMove && body && !body->IsKinematic()) body->SetHorizontalVelocity(Vec3(0));
}

void NavAgent::SetCanMove(bool value) {
  canMove = value;
}

void NavAgent::SetGraphName(std::string name) {
  graph = std::move(name);
  hasWay_ = false;
}

void NavAgent::OnDisable() {
  hasWay_ = false;
}

Vec3 NavAgent::CurrentPosition() const {
  const Rigidbody* body = GetObject().Get<Rigidbody>();
  return body && body->IsActiveAndEnabled() ? body->Position() : GetObject().Position();
}

void NavAgent::OnFixedUpdate(float dt) {
  if (!hasDestination_) return;
  NavGraph* graphNow = Ctx().GetNavigation().Graph(graph);
  if (!graphNow) return;
  const Vec3 position = CurrentPosition();
  // A rebuild keeps the same NavGraph object, so the version is compared as well as the pointer;
  // old polygon references mean nothing in a new mesh. Small shifts add up because plannedFor_
  // stays put: a destination drifting 0.2 a step is off by 0.2, 0.4, then 0.6, and the third step
  // plans again.
  const bool stale = !hasWay_ || graphNow != planned_ || graphNow->Version() != plannedVersion_ ||
                     glm::distance(destination_, plannedFor_) > kReplanDistance;
  if (stale)
    Plan(*graphNow, position);
  else
    Track(*graphNow, position);
  // Tested only now because both Plan and Track can leave the agent without a way.
  if (!hasWay_) {
    remaining_ = 0;
    arrived_ = false;
    // Carried off the graph (a dash, a knock-back): straight back towards the destination until
    // the graph is underfoot again, or it would stand out there for good.
    Vec3 onMesh;
    const bool offGraph = !graphNow->Nearest(position, onMesh);
    // On the graph but without a way the direction is zero, which brings a dynamic body to a halt.
    const Vec3 direction = offGraph ? SafeNormalize(Flat(destination_ - position)) : Vec3(0);
    if (canMove) {
      Move(*graphNow, direction * maxSpeed, dt);
      if (offGraph) Face(direction, dt);
    }
    return;
  }
  if (canMove) Steer(*graphNow, position, dt);
}

bool NavAgent::Plan(NavGraph& graphNow, Vec3 position) {
  planned_ = &graphNow;
  plannedVersion_ = graphNow.Version();
  plannedFor_ = destination_;
  hasWay_ = false;
  Vec3 start, end;
  const dtPolyRef startRef = graphNow.Nearest(position, start);
  const dtPolyRef endRef = graphNow.Nearest(destination_, end);
  if (!startRef || !endRef) return false;
  const std::vector<dtPolyRef> polys = graphNow.Corridor(startRef, start, endRef, end);
  if (polys.empty()) return false;
  // `end` may have been moved to a reachable point by Corridor, so it is the corridor's target
  // here, not destination_.
  corridor_->reset(startRef, &start.x);
  corridor_->setCorridor(&end.x, polys.data(), static_cast<int>(polys.size()));
  hasWay_ = true;
  return true;
}

void NavAgent::Track(NavGraph& graphNow, Vec3 position) {
  dtNavMeshQuery& query = graphNow.Query();
  corridor_->movePosition(&position.x, &query, &graphNow.Filter());
  // Dashed, knocked back or teleported beyond where sliding along the mesh could follow.
  if (FlatDistance(At(corridor_->getPos()), position) > kOffTheWay ||
      !corridor_->isValid(kCorners, &query, &graphNow.Filter())) {
    Plan(graphNow, position);
    return;
  }
  // Follows a destination that moved too little for a new plan, without another search.
  corridor_->moveTargetPosition(&destination_.x, &query, &graphNow.Filter());
}

void NavAgent::Steer(NavGraph& graphNow, Vec3 position, float dt) {
  float corners[kCorners * 3];
  unsigned char flags[kCorners];
  dtPolyRef polys[kCorners];
  const int count =
      corridor_->findCorners(corners, flags, polys, kCorners, &graphNow.Query(), &graphNow.Filter());
  Vec3 from = position;
  float remaining = 0;
  for (int i = 0; i < count; ++i) {
    remaining += FlatDistance(from, At(corners + i * 3));
    from = At(corners + i * 3);
  }
  remaining_ = remaining;
  // findCorners leaves out corners the position already sits on, so a count of zero is taken as
  // arrival.
  arrived_ = count == 0 || remaining <= stoppingDistance;
  if (arrived_) {
    Move(graphNow, Vec3(0), dt);
    return;
  }
  const Vec3 direction = SafeNormalize(Flat(At(corners) - position));
  // Near the end, slow down so that no step carries it past.
  const float speed = std::min(maxSpeed, remaining / dt);
  // With a stopping distance of 0, 0.05 left and a dt of 0.02, the speed is 2.5 instead of the
  // default 3.5.
  Move(graphNow, direction * speed, dt);
  Face(direction, dt);
}

void NavAgent::Move(NavGraph& graphNow, Vec3 velocity, float dt) {
  Rigidbody* body = GetObject().Get<Rigidbody>();
  if (body && body->IsActiveAndEnabled() && !body->IsKinematic()) {
    // Zero is written too, or the body would coast on with the velocity of an earlier step.
    body->SetHorizontalVelocity(velocity);
    return;
  }
  if (velocity == Vec3(0) || !hasWay_) return;
  // No body to carry it: slide the transform along the mesh, at the mesh's height.
  const Vec3 target = GetObject().Position() + velocity * dt;
  // The corridor decides where the step ends, so a target beyond the mesh's edge leaves the object
  // at the edge.
  corridor_->movePosition(&target.x, &graphNow.Query(), &graphNow.Filter());
  GetObject().SetPosition(At(corridor_->getPos()));
}

void NavAgent::Face(Vec3 direction, float dt) {
  Object& object = GetObject();
  Rigidbody* body = object.Get<Rigidbody>();
  const bool useBody = body && body->IsActiveAndEnabled();
  const Quat current = useBody ? body->Rotation() : object.Rotation();
  const Quat wanted = LookRotation(direction);
  // A quaternion and its negative are the same rotation, hence abs; min stops rounding above 1
  // from turning acos into NaN.
  const float cosHalf = std::min(1.0f, std::abs(glm::dot(current, wanted)));
  const float angle = glm::degrees(2 * std::acos(cosHalf));
  const float most = turnSpeed * dt;
  // At 720 degrees a second and a dt of 0.02 a step may turn 14.4 degrees, so a 90 degree turn is
  // blended by 0.16. An angle of 0 takes the first branch and is never divided by.
  const Quat turned = angle <= most ? wanted : glm::slerp(current, wanted, most / angle);
  if (useBody)
    body->SetRotation(turned);
  else
    object.SetRotation(turned);
}

}  // namespace engine
