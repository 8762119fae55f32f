#include "engine/assets/Assets.h"

namespace engine {

Assets::Assets(Context& context) : context_(context) {}
Assets::~Assets() = default;

}  // namespace engine
