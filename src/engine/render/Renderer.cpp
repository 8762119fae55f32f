#include "engine/render/Renderer.h"

namespace engine {

Renderer::Renderer(Context& context) : context_(context) {}
Renderer::~Renderer() = default;
void Renderer::Render() {}

}  // namespace engine
