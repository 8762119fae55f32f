/*
 * Recomputes the game clock's scale from the registered controllers on each update and whenever
 * the list changes. RefreshTimeScale also prunes the list of controllers that were destroyed or
 * are no longer valid, so one that ends by itself stops counting at the next refresh.
 */
#include "foundation/TimeManager.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/core/Handle.h"
#include "engine/time/Clock.h"
#include "foundation/ITimeControllable.h"

bool TimeManager::IsMissing(const Entry& e) {
  // A controller that is not a Tracked has no cell to watch, so it must be removed before it is
  // destroyed.
  if (!e.tracked) return false;
  auto cell = e.alive.lock();
  return !cell || !*cell;
}

void TimeManager::AddTimeController(ITimeControllable* controller) {
  if (!controller) return;
  for (const Entry& e : timeControllerList_)
    if (e.controller == controller && !IsMissing(e)) return;
  Entry entry{controller, {}, false};
  if (auto* tracked = dynamic_cast<engine::Tracked*>(controller)) {
    entry.alive = tracked->TrackingCell();
    entry.tracked = true;
  }
  // The refresh that follows drops a controller whose IsValid is still false, so it must be valid
  // by the time it is added.
  timeControllerList_.push_front(entry);
  RefreshTimeScale();
}

void TimeManager::RemoveTimeController(ITimeControllable* controller) {
  timeControllerList_.remove_if([&](const Entry& e) { return e.controller == controller; });
  RefreshTimeScale();
}

void TimeManager::ClearRemoveTimeControllers() {
  timeControllerList_.clear();
  RefreshTimeScale();
}

void TimeManager::RefreshTimeScale() {
  // Starting from 1 lets controllers slow the clock but not speed it up: requests of 0.5 and 2
  // give 0.5.
  float scale = 1;
  for (auto it = timeControllerList_.begin(); it != timeControllerList_.end();) {
    // Liveness is tested first, because calling IsValid on a destroyed component would touch a
    // dead object.
    if (IsMissing(*it) || !it->controller->IsValid()) {
      it = timeControllerList_.erase(it);
      continue;
    }
    scale = std::min(scale, it->controller->GetTimeScale());
    ++it;
  }
  currentTimeScale_ = scale;
  engine::Context::Current().GetClock().SetScale(scale);
}
