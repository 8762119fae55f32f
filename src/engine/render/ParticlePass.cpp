/*
 * Turns the live particles of many systems into GPU instances and draws them with two shapes, an
 * octagon for puffs and an octahedron for shards. Gather() converts the particles to world space
 * and splits them by look; for each view, Collect() then culls, orders and uploads what that view
 * sees. PreparePuffs() does this for the puffs and DrawPuffs() draws the result later, so both
 * need the same view. Shards and puffs share the scratch lists and one instance buffer, so
 * DrawShards() must not run between those two calls.
 */
#include "engine/render/ParticlePass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/render/ViewUniforms.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

// Turning the corner before scaling it keeps an oblong puff lined up with the camera's axes. The
// 0.02 floor on softness keeps the two smoothstep edges in the fragment shader apart, as equal
// edges leave its result undefined.
constexpr const char* kPuffVertex = R"(
layout(location = 0) in vec3 aCorner;
layout(location = 2) in vec4 aPositionRotation;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aSize;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
out float vSoftness;
out float vHaze;
void main() {
  float turn = radians(aPositionRotation.w);
  vec2 c = aCorner.xy;
  vec2 q = vec2(c.x * cos(turn) - c.y * sin(turn), c.x * sin(turn) + c.y * cos(turn)) * aSize.xy * 0.5;
  vec3 world = aPositionRotation.xyz + uRight * q.x + uUp * q.y;
  vCorner = c;
  vColor = aColor;
  vSoftness = max(aSize.z, 0.02);
  vHaze = HazeAt(world);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// A round disc, a touch lighter toward its top as if lit from above.
constexpr const char* kPuffFragment = R"(
in vec2 vCorner;
in vec4 vColor;
in float vSoftness;
in float vHaze;
out vec4 fragColor;
void main() {
  float d = length(vCorner);
  float alpha = vColor.a * (1.0 - smoothstep(1.0 - vSoftness, 1.0, d));
  if (alpha <= 0.003) discard;
  vec3 color = mix(vColor.rgb * (0.92 + 0.12 * vCorner.y), uHazeColor, vHaze);
  fragColor = vec4(color * alpha, alpha);
}
)";

// The seed picks a fixed axis for each shard, and the rotation turns it about that axis. Normals
// are divided by the size where positions are multiplied, which keeps them perpendicular on
// stretched shards; the 1e-4 floor avoids dividing by zero on flat ones.
constexpr const char* kShardVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aPositionRotation;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aSize;
out vec3 vColor;
out float vHaze;
vec3 Turn(vec3 v, vec3 axis, float angle) {
  return v * cos(angle) + cross(axis, v) * sin(angle) + axis * dot(axis, v) * (1.0 - cos(angle));
}
void main() {
  float seed = aSize.w * 6.2831;
  vec3 axis = normalize(vec3(sin(seed * 3.0), cos(seed * 5.0), sin(seed * 7.0) + 0.5));
  float angle = radians(aPositionRotation.w);
  vec3 world = aPositionRotation.xyz + Turn(aPosition * aSize.xyz, axis, angle);
  vec3 n = normalize(Turn(aNormal / max(aSize.xyz, vec3(1e-4)), axis, angle));
  vColor = aColor.rgb * (Ambient(n) + uSunColor * max(dot(n, uTowardSun), 0.0));
  vHaze = HazeAt(world);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Alpha is written as 1, so a gradient that fades alpha does not fade a shard.
constexpr const char* kShardFragment = R"(
in vec3 vColor;
in float vHaze;
out vec4 fragColor;
void main() { fragColor = vec4(mix(vColor, uHazeColor, vHaze), 1.0); }
)";

// A unit octahedron with a normal per face, wound clockwise from outside like our meshes.
std::vector<float> ShardShape() {
  std::vector<float> data;
  for (int face = 0; face < 8; ++face) {
    const Vec3 s(face & 1 ? -1 : 1, face & 2 ? -1 : 1, face & 4 ? -1 : 1);
    Vec3 a(s.x, 0, 0), b(0, s.y, 0), c(0, 0, s.z);
    // Mirrored octants reverse the winding: (-1, 1, 1) gives a dot product of -3, so b and c trade
    // places. Without this, half the faces would wind the other way and back-face culling would
    // treat them wrongly.
    if (glm::dot(glm::cross(b - a, c - a), s) < 0) std::swap(b, c);
    const Vec3 n = glm::normalize(s);
    for (const Vec3& p : {a, b, c})
      data.insert(data.end(), {p.x * 0.5f, p.y * 0.5f, p.z * 0.5f, n.x, n.y, n.z});
  }
  return data;
}

// An octagon round the unit disc, as a fan of triangles: a puff is a disc, and the square's
// corners cost the fill of a sixth more pixels that are all thrown away.
constexpr int kPuffCorners = 18;
std::vector<float> PuffShape() {
  constexpr float kPi = 3.14159265f;
  // Pushes the corners out until the edges just touch the unit circle: about 1.0824, which puts
  // the first corner at (1, 0.414).
  const float reach = 1 / std::cos(kPi / 8);
  const auto corner = [&](int i) {
    const float angle = kPi / 8 + static_cast<float>(i) * kPi / 4;
    return Vec2(std::cos(angle), std::sin(angle)) * reach;
  };
  std::vector<float> data;
  // A fan from corner 0 needs six triangles, so 18 vertices, which kPuffCorners must match.
  for (int i = 1; i < 7; ++i)
    for (const Vec2 c : {corner(0), corner(i), corner(i + 1)}) data.insert(data.end(), {c.x, c.y, 0.f});
  return data;
}

const void* Offset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

}  // namespace

PuffCover EstimatePuffCover(const ViewSetup& view, const std::vector<Vec3>& positions,
                            const std::vector<Vec2>& sizes) {
  // A perspective matrix has 0 here and an orthographic one has 1; only the former shrinks discs
  // with distance.
  const bool perspective = view.projection[3][3] == 0;
  // The octagon drawn round a disc reaches this far beyond its radius.
  constexpr float kReach = 1.0824f;
  constexpr float kQuarterPi = 0.785398f;
  PuffCover cover;
  for (size_t i = 0; i < positions.size(); ++i) {
    const Vec4 clip = view.viewProjection * Vec4(positions[i], 1);
    const float radius = std::max(sizes[i].x, sizes[i].y) * 0.5f * kReach;
    const float distance = perspective ? clip.w : 1.f;
    Vec2 low(-1), high(1);
    // Clip space is 2 by 2, so an area of 4 is the whole screen.
    float discArea = 4;
    // A disc reaching behind the eye may cover any part of the screen.
    if (!perspective || distance > radius) {
      const Vec2 center = Vec2(clip) / clip.w;
      const Vec2 half = Vec2(view.projection[0][0], view.projection[1][1]) * radius / distance;
      // Only the part on the screen counts: a square that exactly fills the screen gives an area
      // of 0.67 * 4 = 2.68, which adds 0.67 to the sum of screens.
      low = glm::max(center - half, Vec2(-1));
      high = glm::min(center + half, Vec2(1));
      if (low.x >= high.x || low.y >= high.y) continue;
      // The disc's share of its square, times the part of the square on the screen.
      discArea = kQuarterPi / (kReach * kReach) * (high.x - low.x) * (high.y - low.y);
    }
    cover.screens += discArea / 4;
    cover.min = glm::min(cover.min, low);
    cover.max = glm::max(cover.max, high);
  }
  return cover;
}

ParticlePass::ParticlePass()
    : puffProgram_(
          std::make_unique<GlProgram>("puff particles", kPuffVertex, kPuffFragment, kViewShaderLibrary)),
      shardProgram_(
          std::make_unique<GlProgram>("shard particles", kShardVertex, kShardFragment, kViewShaderLibrary)) {
  const std::vector<float> puff = PuffShape();
  const std::vector<float> shard = ShardShape();
  const size_t puffBytes = puff.size() * sizeof(float);
  glGenBuffers(1, &shapeBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, shapeBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(puffBytes + shard.size() * sizeof(float)), nullptr,
               GL_STATIC_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(puffBytes), puff.data());
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(puffBytes),
                  static_cast<GLsizeiptr>(shard.size() * sizeof(float)), shard.data());

  // Each glVertexAttribPointer call records the buffer bound at that moment, so shapeBuffer_ must
  // stay bound while both arrays are set up. Slots 2 to 4 are left to BindInstances().
  glGenVertexArrays(1, &quadArray_);
  glBindVertexArray(quadArray_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), Offset(0));
  glGenVertexArrays(1, &shardArray_);
  glBindVertexArray(shardArray_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), Offset(puffBytes));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), Offset(puffBytes + 3 * sizeof(float)));
  glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
  glDeleteVertexArrays(1, &quadArray_);
  glDeleteVertexArrays(1, &shardArray_);
  glDeleteBuffers(1, &shapeBuffer_);
}

void ParticlePass::Gather(const std::vector<ParticleSystem*>& members) {
  puffs_.clear();
  shards_.clear();
  for (ParticleSystem* system : members) {
    if (system->ParticleCount() == 0) continue;
    const Mat4 toWorld = system->SimulationToWorld();
    // The mask keeps the shift within 32 bits; layer 33 would share bit 1.
    const uint32_t layerBit = 1u << (system->GetObject().Layer() & 31);
    const bool shard = system->look == ParticleLook::Shard;
    std::vector<Item>& items = shard ? shards_ : puffs_;
    for (const ParticleSystem::Particle& p : system->Particles()) {
      // Spawn() gives a lifetime of at least 1e-3, so this does not divide by zero.
      const float t = p.age / p.lifetime;
      const Vec3 size = p.size * SampleCurve(system->sizeOverLife, t);
      const Vec4 color = p.color * SampleGradient(system->colorOverLife, t);
      const Vec3 position = Vec3(toWorld * Vec4(p.position, 1));
      items.push_back({{Vec4(position, p.rotation), color,
                        shard ? Vec4(size, p.seed) : Vec4(size.x, size.y, system->softness, 0)},
                       layerBit});
    }
  }
}

size_t ParticlePass::Collect(const std::vector<Item>& items, const ViewSetup& view, bool sortFarToNear) {
  order_.clear();
  for (uint32_t i = 0; i < items.size(); ++i) {
    const Instance& instance = items[i].instance;
    const Vec3 position(instance.positionRotation);
    // The full size serves as the bounding radius although the shapes reach only about half of it,
    // which errs towards drawing. A puff's z holds its softness, not a length, so it stays out.
    const float reach = std::max({instance.size.x, instance.size.y, sortFarToNear ? 0.f : instance.size.z});
    if (!(items[i].layerBit & view.cullingMask) || !view.frustum.Intersects({position, reach})) continue;
    const Vec3 d = position - view.eye;
    // Negated squared distances make an ascending sort run far to near: distances 2 and 5 give -4
    // and -25, so the farther one comes first. Equal keys fall back to the index.
    order_.emplace_back(sortFarToNear ? -glm::dot(d, d) : 0.f, i);
  }
  if (sortFarToNear) std::sort(order_.begin(), order_.end());
  staging_.clear();
  for (const auto& [key, index] : order_) staging_.push_back(items[index].instance);
  instances_.Fill(staging_.data(), staging_.size() * sizeof(Instance));
  return staging_.size();
}

// Writes into whichever vertex array the caller has bound. The three slots follow the order of the
// Vec4 fields in Instance.
void ParticlePass::BindInstances(GLuint firstSlot) {
  glBindBuffer(GL_ARRAY_BUFFER, instances_.Id());
  for (GLuint i = 0; i < 3; ++i) {
    glEnableVertexAttribArray(firstSlot + i);
    glVertexAttribPointer(firstSlot + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), Offset(i * sizeof(Vec4)));
    glVertexAttribDivisor(firstSlot + i, 1);
  }
}

void ParticlePass::DrawShards(const ViewSetup& view, FrameStats& stats) {
  const size_t count = Collect(shards_, view, false);
  if (count == 0) return;
  SetViewUniforms(*shardProgram_, view);
  glBindVertexArray(shardArray_);
  BindInstances(2);
  glDrawArraysInstanced(GL_TRIANGLES, 0, 24, static_cast<GLsizei>(count));
  glBindVertexArray(0);
  stats.Count(8 * count);
}

PuffCover ParticlePass::PreparePuffs(const ViewSetup& view) {
  preparedPuffs_ = Collect(puffs_, view, true);
  puffPositions_.clear();
  puffSizes_.clear();
  for (const Instance& puff : staging_) {
    puffPositions_.emplace_back(puff.positionRotation);
    puffSizes_.emplace_back(puff.size.x, puff.size.y);
  }
  return EstimatePuffCover(view, puffPositions_, puffSizes_);
}

void ParticlePass::DrawPuffs(const ViewSetup& view, FrameStats& stats) {
  const size_t count = preparedPuffs_;
  if (count == 0) return;
  SetViewUniforms(*puffProgram_, view);
  // The first two columns of the camera's world matrix are its right and up directions, which make
  // the puffs face it.
  const Mat4 cameraToWorld = glm::inverse(view.view);
  glUniform3fv(puffProgram_->Location("uRight"), 1, &cameraToWorld[0].x);
  glUniform3fv(puffProgram_->Location("uUp"), 1, &cameraToWorld[1].x);
  // Puffs write no depth, so their soft edges cannot hide what is drawn after them.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The shader has already multiplied colour by alpha: at alpha 0.25 this adds a quarter of the
  // colour and keeps three quarters of the background.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(quadArray_);
  BindInstances(2);
  glDrawArraysInstanced(GL_TRIANGLES, 0, kPuffCorners, static_cast<GLsizei>(count));
  glBindVertexArray(0);
  // Blending goes off, and culling and depth writes go on, whatever they were before the call.
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  stats.Count(kPuffCorners / 3 * count);
}

}  // namespace engine
