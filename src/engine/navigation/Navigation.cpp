#include "engine/navigation/Navigation.h"

namespace engine {

Navigation::Navigation(Context& context) : context_(context) {}
Navigation::~Navigation() = default;

}  // namespace engine
