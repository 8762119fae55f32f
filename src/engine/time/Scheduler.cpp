#include "engine/time/Scheduler.h"

namespace engine {

Scheduler::Scheduler(Context& context) : context_(context) {}
Scheduler::~Scheduler() = default;
void Scheduler::TickTimers() {}
void Scheduler::TickTweens() {}

}  // namespace engine
