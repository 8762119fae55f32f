/*
 * Reaches a timer through a weak pointer; Cancel only sets a flag, and TimerList::Tick erases the
 * entry.
 */
#include "engine/time/TimerHandle.h"

namespace engine {

void TimerHandle::Cancel() {
  if (auto entry = entry_.lock()) entry->cancelled = true;
}

bool TimerHandle::Active() const {
  auto entry = entry_.lock();
  return entry && !entry->cancelled && entry->binding.Alive();
}

}  // namespace engine
