/*
 * Pairs reported through Touch() pile up in touching_ until Dispatch() sorts them, compares them
 * with current_, the pairs kept from the dispatch before, and turns the two differences into exits
 * and enters. The new set is in place before the first callback runs, and events carry handles
 * because a callback may destroy either side. Both lists hold raw pointers, so Forget() has to run
 * before a listed collider or body dies.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

// Every live, enabled component of `target` hears of `other`; callbacks may kill either.
void Notify(Object& target, Object& other, bool enter) {
  // Handles are gathered first, since a callback may change the component list while it is being
  // walked.
  std::vector<Handle<Component>> listeners;
  for (auto& c : target.Components()) listeners.emplace_back(c.get());
  const Handle<Object> otherAlive(&other);
  for (auto& listener : listeners) {
    if (!otherAlive || !listener || !listener->IsActiveAndEnabled()) continue;
    if (enter)
      listener->OnTriggerEnter(other);
    else
      listener->OnTriggerExit(other);
  }
}

}  // namespace

void TriggerTracker::Touch(Collider& trigger, Rigidbody& body) {
  touching_.push_back({trigger.proxy_.serial, body.proxy_.serial, &trigger, &body});
}

bool TriggerTracker::Live(const Pair& pair) {
  return pair.trigger->IsActiveAndEnabled() && pair.body->IsActiveAndEnabled();
}

bool TriggerTracker::Current(const Pair& pair) const {
  return std::binary_search(current_.begin(), current_.end(), pair);
}

void TriggerTracker::Dispatch() {
  std::erase_if(touching_, [](const Pair& p) { return !Live(p); });
  std::sort(touching_.begin(), touching_.end());
  // Sorting puts repeats of a pair side by side, so one is left; the differences below need both
  // lists sorted and free of repeats.
  touching_.erase(std::unique(touching_.begin(), touching_.end()), touching_.end());

  struct Event {
    Handle<Collider> trigger;
    Handle<Rigidbody> body;
    bool enter;
  };
  std::vector<Event> events;
  std::vector<Pair> changed;
  // With pairs 1 and 2 in current_ and 2 and 3 in touching_, this yields 1, an exit; the reverse
  // difference below yields 3, an enter.
  std::set_difference(current_.begin(), current_.end(), touching_.begin(), touching_.end(),
                      std::back_inserter(changed));
  for (const Pair& p : changed)
    if (Live(p)) events.push_back({p.trigger, p.body, false});
  changed.clear();
  std::set_difference(touching_.begin(), touching_.end(), current_.begin(), current_.end(),
                      std::back_inserter(changed));
  for (const Pair& p : changed) events.push_back({p.trigger, p.body, true});
  // Swapped before any callback, so Current() looks in the new set, and a Touch() made by a
  // callback counts toward the next dispatch.
  current_.swap(touching_);
  touching_.clear();

  for (const Event& e : events) {
    if (!e.trigger || !e.body) continue;
    const Pair pair{e.trigger->proxy_.serial, e.body->proxy_.serial, e.trigger.Get(), e.body.Get()};
    // A callback before this one may have switched either side off, which ends the pair quietly.
    if (!Live(pair) || (e.enter && !Current(pair))) continue;
    Send(pair, e.enter);
  }
}

void TriggerTracker::Send(const Pair& pair, bool enter) {
  Object& triggerObject = pair.trigger->GetObject();
  Object& bodyObject = pair.body->GetObject();
  const Handle<Object> triggerAlive(&triggerObject);
  const Handle<Object> bodyAlive(&bodyObject);
  const Handle<Rigidbody> rider(pair.trigger->AttachedRigidbody());
  Notify(triggerObject, bodyObject, enter);
  // A trigger riding on another object's body tells that object too; if both are one object, the
  // call above has told it already.
  if (rider && triggerAlive && bodyAlive && &rider->GetObject() != &triggerObject)
    Notify(rider->GetObject(), bodyObject, enter);
  if (triggerAlive && bodyAlive) Notify(bodyObject, triggerObject, enter);
}

void TriggerTracker::Forget(const Collider& trigger) {
  // Erasing keeps the order of the rest, so current_ stays fit for the binary search.
  std::erase_if(current_, [&](const Pair& p) { return p.trigger == &trigger; });
  std::erase_if(touching_, [&](const Pair& p) { return p.trigger == &trigger; });
}

void TriggerTracker::Forget(const Rigidbody& body) {
  std::erase_if(current_, [&](const Pair& p) { return p.body == &body; });
  std::erase_if(touching_, [&](const Pair& p) { return p.body == &body; });
}

}  // namespace engine
