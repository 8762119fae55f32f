/*
 * Holds the GLSL declarations and helpers for camera, sun, ambient light and haze, and fills those
 * uniforms from a ViewSetup.
 */
#include "engine/render/ViewUniforms.h"

#include <algorithm>

namespace engine {

// With haze from 50 to 150, uHaze is (50, 0.01), so a point 100 away has faded by half. A sideways
// normal takes equal parts of sky and ground light.
const char* const kViewShaderLibrary = R"(
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uHazeColor;
uniform vec2 uHaze;  // start, 1 / length

// How far a point has faded toward the horizon colour.
float HazeAt(vec3 world) {
  return clamp((distance(world, uEye) - uHaze.x) * uHaze.y, 0.0, 1.0);
}

// Light from the sky for faces looking up, from the ground for faces looking down.
vec3 Ambient(vec3 n) {
  return mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
}
)";

// Leaves the program in use, so a caller can set its own uniforms straight afterwards, as SkyPass
// does.
void SetViewUniforms(const GlProgram& program, const ViewSetup& view) {
  program.Use();
  glUniformMatrix4fv(program.Location("uViewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
  glUniform3fv(program.Location("uEye"), 1, &view.eye.x);
  glUniform3fv(program.Location("uTowardSun"), 1, &view.sun.towardSun.x);
  glUniform3fv(program.Location("uSunColor"), 1, &view.sun.color.x);
  glUniform3fv(program.Location("uSkyAmbient"), 1, &view.sun.skyAmbient.x);
  glUniform3fv(program.Location("uGroundAmbient"), 1, &view.sun.groundAmbient.x);
  glUniform3fv(program.Location("uHazeColor"), 1, &view.hazeColor.x);
  // The floor avoids dividing by zero when start and end meet; haze then rises fully within a
  // thousandth of a unit.
  glUniform2f(program.Location("uHaze"), view.hazeStart,
              1.f / std::max(view.hazeEnd - view.hazeStart, 1e-3f));
}

}  // namespace engine
