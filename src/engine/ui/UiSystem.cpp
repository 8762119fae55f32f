#include "engine/ui/UiSystem.h"

namespace engine {

UiSystem::UiSystem(Context& context) : context_(context) {}
UiSystem::~UiSystem() = default;
void UiSystem::ProcessInput() {}
void UiSystem::Layout() {}

}  // namespace engine
