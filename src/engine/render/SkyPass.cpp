/*
 * Paints the background with one full-screen triangle made from gl_VertexID, without a vertex
 * buffer. The vertex shader derives a world-space ray from the inverse view-projection, and the
 * fragment shader blends the camera's three colours by the ray's height. The sun's direction and
 * colour come from the shared view library, whose uniforms SetViewUniforms fills before Draw adds
 * its own.
 */
#include "engine/render/SkyPass.h"

#include "engine/render/Camera.h"
#include "engine/render/ViewUniforms.h"

namespace engine {

namespace {

// One triangle covering the screen; the view ray of each pixel picks its sky colour.
constexpr const char* kVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 nearPoint = uInverseViewProjection * vec4(p, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(p, 1.0, 1.0);
  // Linear across the screen, so the rasteriser interpolates it exactly.
  vRay = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
  vec3 ray = normalize(vRay);
  float up = ray.y;
  vec3 color = up >= 0.0 ? mix(uHorizon, uTop, pow(up, 0.55)) : mix(uHorizon, uBottom, pow(-up, 0.45));
  float glow = max(dot(ray, uTowardSun), 0.0);
  color += uSunColor * (pow(glow, 24.0) * 0.35 + pow(glow, 4.0) * 0.08);
  fragColor = vec4(color, 1.0);
}
)";

}  // namespace

SkyPass::SkyPass() : program_(std::make_unique<GlProgram>("sky", kVertex, kFragment, kViewShaderLibrary)) {
  // Core profile GL refuses to draw without a bound vertex array, even when no attribute is read.
  glGenVertexArrays(1, &emptyArray_);
}

SkyPass::~SkyPass() {
  glDeleteVertexArrays(1, &emptyArray_);
}

void SkyPass::Draw(const Camera& camera, const ViewSetup& view, FrameStats& stats) {
  SetViewUniforms(*program_, view);
  const Mat4 inverse = glm::inverse(view.viewProjection);
  glUniformMatrix4fv(program_->Location("uInverseViewProjection"), 1, GL_FALSE, &inverse[0][0]);
  glUniform3fv(program_->Location("uTop"), 1, &camera.skyTop.x);
  glUniform3fv(program_->Location("uHorizon"), 1, &camera.skyHorizon.x);
  glUniform3fv(program_->Location("uBottom"), 1, &camera.skyBottom.x);
  // On the far plane: it shows only where the depth is still clear.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBindVertexArray(emptyArray_);
  // Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), enough to cover the whole screen.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  stats.Count(1);
}

}  // namespace engine
