/*
 * Keeps a list of observers per notification name, in the order they registered, and calls their
 * handlers synchronously on a post. Each entry pairs the observer's address, used for matching,
 * with a weak reference to its tracking cell, which tells whether the observer still exists. Dead
 * entries stay until a removal or a post under the same name sweeps them out.
 */
#include "foundation/NotificationCenter.h"

#include <algorithm>

// An observer is dead when its cell is gone or when the cell remains but holds null.
bool NotificationCenter::IsAlive(const Entry& e) {
  auto cell = e.alive.lock();
  return cell && *cell;
}

void NotificationCenter::AddObserver(const engine::Tracked* observer, Name name,
                                     NotificationHandler0 handler) {
  AddObserverFunc(observer, name, std::move(handler));
}

void NotificationCenter::AddObserver(const engine::Tracked* observer, Name name,
                                     NotificatonHandlerN handler) {
  AddObserverFunc(observer, name, std::move(handler));
}

void NotificationCenter::AddObserverFunc(const engine::Tracked* observer, Name name,
                                         std::variant<NotificationHandler0, NotificatonHandlerN> handler) {
  if (!observer) return;
  auto& observers = notifications_[name];
  for (const Entry& e : observers)
    if (e.observer == observer && IsAlive(e)) return;  // the first handler stays
  observers.push_back({observer, observer->TrackingCell(), std::move(handler)});
}

void NotificationCenter::RemoveObserver(const engine::Tracked* observer, Name name) {
  auto it = notifications_.find(name);
  if (it == notifications_.end()) return;
  std::erase_if(it->second, [&](const Entry& e) { return e.observer == observer || !IsAlive(e); });
  if (it->second.empty()) notifications_.erase(it);
}

void NotificationCenter::RemoveAllObserver(Name name) {
  notifications_.erase(name);
}

void NotificationCenter::PostNotification(Name name, const Args& args) {
  auto it = notifications_.find(name);
  if (it == notifications_.end()) return;
  // Handlers may add or remove observers, which could reallocate or erase the list being walked.
  // An observer that an earlier handler removed is still called in this post if it is alive.
  const std::vector<Entry> snapshot = it->second;
  bool sawDestroyed = false;
  for (const Entry& e : snapshot) {
    if (!IsAlive(e)) {
      sawDestroyed = true;
      continue;
    }
    if (auto* plain = std::get_if<NotificationHandler0>(&e.handler))
      (*plain)();
    else
      std::get<NotificatonHandlerN>(e.handler)(args);
  }
  if (!sawDestroyed) return;
  // Dropped by liveness, not address: a new observer may have taken a dead one's address.
  it = notifications_.find(name);
  // Looked up again because a handler may have erased this name's list, which would leave the
  // earlier iterator dangling.
  if (it == notifications_.end()) return;
  std::erase_if(it->second, [](const Entry& e) { return !IsAlive(e); });
  if (it->second.empty()) notifications_.erase(it);
}
