#include "engine/time/TimerList.h"

namespace engine {

namespace {
// Frame deltas are floats summed into a double clock; a due time this close counts as reached.
constexpr double kSlack = 1e-6;
}  // namespace

TimerHandle TimerList::Add(std::shared_ptr<detail::TimerEntry> entry) {
  TimerHandle handle(entry);
  entries_.push_back(std::move(entry));
  return handle;
}

void TimerList::Tick(double gameNow, double realNow, const ErrorSink& onError) {
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<detail::TimerEntry> entry = entries_[i];  // a tick may add timers
    FireDue(*entry, entry->unscaled ? realNow : gameNow, onError);
  }
  // Nothing runs now, so the actions of ended timers can go (and what they hold with them).
  std::vector<std::shared_ptr<detail::TimerEntry>> ended;
  std::erase_if(entries_, [&](const auto& e) {
    if (e->cancelled) ended.push_back(e);
    return e->cancelled;
  });
  for (auto& e : ended) e->action = nullptr;
}

void TimerList::FireDue(detail::TimerEntry& entry, double now, const ErrorSink& onError) {
  while (!entry.cancelled && entry.due <= now + kSlack) {
    if (!entry.binding.Alive()) {
      entry.cancelled = true;
      return;
    }
    if (entry.period < 0)
      entry.cancelled = true;
    else
      entry.due = entry.period > 0 ? entry.due + entry.period : now;
    try {
      entry.action();
    } catch (...) {
      onError(std::current_exception());
    }
    if (entry.period == 0) return;
  }
}

void TimerList::Clear() {
  // Swapped out first: releasing an action may run destructors that start timers.
  std::vector<std::shared_ptr<detail::TimerEntry>> old;
  old.swap(entries_);
  for (auto& e : old) {
    e->cancelled = true;
    e->action = nullptr;
  }
}

}  // namespace engine
