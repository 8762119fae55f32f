#include "engine/physics/Physics.h"

namespace engine {

Physics::Physics(Context& context) : context_(context) {}
Physics::~Physics() = default;
void Physics::Step(float) {}

}  // namespace engine
