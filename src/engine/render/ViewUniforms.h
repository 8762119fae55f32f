#pragma once
#include "engine/render/GlProgram.h"
#include "engine/render/ViewSetup.h"

namespace engine {

// GLSL that programs drawing for a camera start with: the view's uniforms, and the ambient
// light and haze every lit shader shares. Pass it as the program's prelude.
extern const char* const kViewShaderLibrary;

// Uses the program and sets the library's uniforms from the view.
void SetViewUniforms(const GlProgram& program, const ViewSetup& view);

}  // namespace engine
