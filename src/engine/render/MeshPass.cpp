/*
 * Turns a list of renderers into batched GL draws. Gather() or GatherOne() fills items_; each
 * drawing pass then selects from it with BuildRuns(), which sorts the picks and leaves instance
 * data, runs and one merged mesh for DrawRuns(). Those results are shared members that the next
 * pass overwrites, so DrawOutlines() has to come after DrawOpaque() and before any other pass.
 * FindShadowReceivers() reads only items_, so it can run before the shadow casters are drawn.
 */
#include "engine/render/MeshPass.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/render/MeshCache.h"
#include "engine/render/MeshData.h"
#include "engine/render/ViewUniforms.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

// Lighting is worked out per vertex: faces are flat, so that is per face. Only the shadow
// and nothing else is looked up per pixel; without shadows the vertex hands on its finished
// colour, as software GL pays per pixel for every value it carries across a triangle.
constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aFlash;
layout(location = 8) in vec4 aTint;
layout(location = 10) in vec4 aMisc;

out float vAlpha;
#ifdef SHADOWS
out vec3 vAmbient;
out vec3 vSun;
out vec4 vFlash;
out float vHaze;
uniform mat4 uShadowMatrix;
uniform float uNormalOffset;
out vec3 vShadowCoord;
out float vReceive;
#else
out vec3 vColor;
#endif

void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  // Normals through a scaled matrix: divide by the squared scale of each axis.
  vec3 scale2 = vec3(dot(aModel[0].xyz, aModel[0].xyz), dot(aModel[1].xyz, aModel[1].xyz),
                     dot(aModel[2].xyz, aModel[2].xyz));
  vec3 n = normalize(mat3(aModel) * (aNormal / scale2));
  vec3 albedo = aColor.rgb;
  float ndl = max(dot(n, uTowardSun), 0.0);
  vec3 shine = vec3(0.0);
  vAlpha = 1.0;
#if LOOK == 1
  {
    float brightness = dot(albedo, vec3(0.3, 0.59, 0.11));
    albedo = mix(vec3(0.70, 0.44, 0.07), vec3(1.0, 0.84, 0.32), clamp(brightness * 0.7 + 0.4, 0.0, 1.0));
    vec3 toEye = normalize(uEye - world.xyz);
    float highlight = pow(max(dot(n, normalize(toEye + uTowardSun)), 0.0), 12.0);
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0);
    shine = uSunColor * highlight * 0.8 + vec3(1.0, 0.9, 0.55) * rim * 0.35;
  }
#elif LOOK == 2
  albedo = mix(albedo, aTint.rgb, 0.6);
  vAlpha = aTint.a;
#endif
  vec3 ambient = albedo * Ambient(n) + shine * (1.0 - ndl * 0.5);
  vec3 sun = albedo * uSunColor * ndl + shine * ndl * 0.5;
#ifndef SHADOWS
  vColor = mix(mix(ambient + sun, aFlash.rgb, aFlash.a), uHazeColor, HazeAt(world.xyz));
#else
  vAmbient = ambient;
  vSun = sun;
  vFlash = aFlash;
  vHaze = HazeAt(world.xyz);
  vShadowCoord = (uShadowMatrix * vec4(world.xyz + n * uNormalOffset, 1.0)).xyz;
  vReceive = aMisc.x * step(0.001, ndl);
#endif
  gl_Position = uViewProjection * world;
}
)";

// Shadow strength dims only the sun's share: at strength 0.75 a fully hidden point gets sun = 1 -
// 0.75 * (1 - 0) = 0.25, while its ambient light stays whole. Points past the map's far end, or
// with vReceive below 0.5, skip the lookup and count as sunlit. The flash is mixed in before the
// haze, so a flashing mesh is still hazed.
constexpr const char* kLitFragment = R"(
in float vAlpha;
out vec4 fragColor;
#ifdef SHADOWS
in vec3 vAmbient;
in vec3 vSun;
in vec4 vFlash;
in float vHaze;
uniform float uShadowStrength;
in vec3 vShadowCoord;
in float vReceive;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;

// Four bilinear comparisons a texel apart: soft edges about four texels wide.
float SunVisible() {
  if (vReceive < 0.5 || vShadowCoord.z >= 1.0) return 1.0;
  float t = uShadowTexel;
  float sum = texture(uShadowMap, vShadowCoord + vec3(-t, -t, 0.0));
  sum += texture(uShadowMap, vShadowCoord + vec3(t, -t, 0.0));
  sum += texture(uShadowMap, vShadowCoord + vec3(-t, t, 0.0));
  sum += texture(uShadowMap, vShadowCoord + vec3(t, t, 0.0));
  return sum * 0.25;
}

void main() {
  float sun = 1.0 - uShadowStrength * (1.0 - SunVisible());
  vec3 color = vAmbient + vSun * sun;
  color = mix(color, vFlash.rgb, vFlash.a);
  color = mix(color, uHazeColor, vHaze);
  fragColor = vec4(color, vAlpha);
}
#else
in vec3 vColor;
void main() { fragColor = vec4(vColor, vAlpha); }
#endif
)";

// The hull grows away from the mesh's centre, so faces that share corners stay joined.
constexpr const char* kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
layout(location = 9) in vec4 aOutline;
uniform vec3 uMeshCenter;
out vec3 vColor;
out float vHaze;
void main() {
  vec3 world = (aModel * vec4(aPosition, 1.0)).xyz;
  vec3 center = (aModel * vec4(uMeshCenter, 1.0)).xyz;
  vec3 away = world - center;
  float len = length(away);
  world += len > 1e-5 ? away / len * aOutline.w : vec3(0.0);
  vColor = aOutline.rgb;
  vHaze = HazeAt(world);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The rim takes no light, flash or shadow, only haze.
constexpr const char* kOutlineFragment = R"(
in vec3 vColor;
in float vHaze;
out vec4 fragColor;
void main() { fragColor = vec4(mix(vColor, uHazeColor, vHaze), 1.0); }
)";

// The attribute locations match those of the lit program, because both draw from the same vertex
// arrays. It declares uViewProjection itself, as it is built without the view shader library.
constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
)";

// Depth is written without any help from the fragment shader, so the body stays empty.
constexpr const char* kDepthFragment = R"(
void main() {}
)";

// How far below its own base a caster's shadow is followed, in metres: down a terrace, say,
// while what hangs high above the ground out of view throws none into it.
constexpr float kShadowDrop = 6;

// Meshes up to this many triangles join the merged call: moving them on the CPU costs less than
// a call of their own.
constexpr GLsizei kMergedTriangles = 300;

// Packs a colour with one more value into a single instance attribute: the flash amount or the
// outline width.
Vec4 Rgb(Vec3 color, float w) {
  return {color, w};
}

}  // namespace

// These two programs have a single variant each and are made here; the lit ones wait until Lit()
// is asked for them.
MeshPass::MeshPass()
    : outline_(std::make_unique<GlProgram>("outline", kOutlineVertex, kOutlineFragment, kViewShaderLibrary)),
      depth_(std::make_unique<GlProgram>("shadow caster", kDepthVertex, kDepthFragment)) {}

MeshPass::~MeshPass() {
  if (mergedArray_) glDeleteVertexArrays(1, &mergedArray_);
}

// Items keep bare pointers to the GPU mesh and the CPU data, so neither may be freed between this
// call and the last pass that draws them.
void MeshPass::Gather(const std::vector<MeshRenderer*>& members, MeshCache& cache) {
  items_.clear();
  for (MeshRenderer* renderer : members) {
    const std::shared_ptr<const MeshData>& data = renderer->Mesh();
    if (!data || data->indices.empty()) continue;
    const Object& object = renderer->GetObject();
    // The mask keeps the shift inside 32 bits; layer 33 therefore shares bit 1 with layer 1.
    Add(cache.Get(data), data.get(), object.WorldMatrix(), *renderer, 1u << (object.Layer() & 31));
  }
}

void MeshPass::GatherOne(const GpuMesh& mesh, const Mat4& model, const MeshRenderer& settings) {
  items_.clear();
  // Null data keeps the item out of the merged call, and with all layer bits set it passes any
  // culling mask but zero.
  Add(mesh, nullptr, model, settings, ~0u);
}

void MeshPass::Add(const GpuMesh& mesh, const MeshData* data, const Mat4& model, const MeshRenderer& r,
                   uint32_t layerBit) {
  const Vec3 h = mesh.halfExtent;
  // A turned box reaches below its centre by the sum of its half extents, each times the height
  // part of its axis. A box with half extents of 1, rolled 45 degrees about z, reaches 0.707 +
  // 0.707 + 0 = 1.414 down.
  const float bottom = Vec3(model * Vec4(mesh.bounds.center, 1)).y -
                       (std::abs(model[0].y) * h.x + std::abs(model[1].y) * h.y + std::abs(model[2].y) * h.z);
  // A translucent item loses its outline, and casts a shadow only if castShadows and
  // translucentShadow are both set.
  const bool translucent = r.look == MeshLook::Translucent;
  items_.push_back({&mesh,
                    data,
                    TransformSphere(mesh.bounds, model),
                    bottom,
                    {model, Rgb(r.flashColor, std::clamp(r.flashAmount, 0.f, 1.f)), r.tint,
                     Rgb(r.outlineColor, r.outlineWidth), Vec4(r.receiveShadows ? 1 : 0, 0, 0, 0)},
                    layerBit,
                    r.look,
                    r.outline && !translucent,
                    r.castShadows && (!translucent || r.translucentShadow)});
}

// Selects the items for one pass, sorts them, then splits them between the merged mesh and the
// instanced runs. Only Pick::Shadow reads sunFrustum and receivers, which must not be null there;
// the other picks pass null.
void MeshPass::BuildRuns(Pick pick, const ViewSetup& view, const Frustum* sunFrustum,
                         const ShadowReceivers* receivers) {
  visible_.clear();
  const Vec3 sunTravel = -view.sun.towardSun;
  for (uint32_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    bool seen;
    if (pick == Pick::Shadow) {
      // A shadow ends at the farthest receiver along the light, and on the ground a little
      // below its caster (or on the lowest receiver, if that is higher).
      const float top = item.bounds.center.y + item.bounds.radius;
      // With the lowest receiver at 0, a caster whose base is at 2 is followed down to max(2 - 6,
      // 0) = 0, and one whose base is at 20 only to 14.
      const float ground = std::max(item.bottom - kShadowDrop, receivers->lowest);
      // The first limit runs from the caster's near side to the farthest receiver. It compares a z
      // made by the sun's view matrix with a plain dot product, so that matrix must have z along
      // the light's travel and no offset along it. The floor of 0.05 keeps a level sun from
      // dividing by zero: a drop of 8 m then gives at most 160 m.
      const float reach =
          std::min(receivers->max.z - glm::dot(item.bounds.center, sunTravel) + item.bounds.radius,
                   (top - ground) / std::max(-sunTravel.y, 0.05f));
      // A reach of zero or less means the caster lies wholly beyond the receivers. The swept test
      // follows its sphere along the light, so a caster outside the view counts when its shadow
      // may enter it.
      seen = item.castShadows && reach > 0 && sunFrustum->Intersects(item.bounds) &&
             view.frustum.IntersectsSwept(item.bounds, sunTravel, reach);
    } else {
      seen = (item.look == MeshLook::Translucent) == (pick == Pick::Translucent) &&
             (item.layerBit & view.cullingMask) && view.frustum.Intersects(item.bounds);
    }
    if (!seen) continue;
    const Vec3 d = item.bounds.center - view.eye;
    // Negated squared distance puts the farthest first in an ascending sort: distances 3 and 10
    // give -9 and -100. Equal distances fall back to the item index, the pair's second member.
    visible_.emplace_back(pick == Pick::Translucent ? -glm::dot(d, d) : 0.f, i);
  }
  if (pick == Pick::Translucent) {
    std::sort(visible_.begin(), visible_.end());
  } else {
    // By look first: each look is its own program.
    std::sort(visible_.begin(), visible_.end(), [&](const auto& a, const auto& b) {
      const Item& x = items_[a.second];
      const Item& y = items_[b.second];
      if (x.look != y.look) return x.look < y.look;
      if (x.mesh != y.mesh) return x.mesh->id < y.mesh->id;
      // Keeps a mesh's outlined items side by side, so that they form a run DrawOutlines() can
      // draw alone.
      if (x.outline != y.outline) return x.outline < y.outline;
      // std::sort does not preserve the order of equal elements, so the index settles ties and the
      // draw order stays the same.
      return a.second < b.second;
    });
  }
  // clear() keeps the capacity, so later passes can refill these without allocating again.
  staging_.clear();
  runs_.clear();
  merged_.vertices.clear();
  merged_.indices.clear();
  for (const auto& [order, index] : visible_) {
    const Item& item = items_[index];
    if (Mergeable(item, pick)) {
      AppendMerged(item);
      continue;
    }
    const bool outline = pick != Pick::Shadow && item.outline;
    // The depth program draws every look alike, so looks and outlines do not split shadow runs.
    const MeshLook look = pick == Pick::Shadow ? MeshLook::Normal : item.look;
    // Only the last run is compared, which keeps the sorted order. Translucent meshes A, A, B, A
    // become three runs of 2, 1 and 1 instances, starting at 0, 2 and 3.
    if (runs_.empty() || runs_.back().mesh != item.mesh || runs_.back().look != look ||
        runs_.back().outline != outline)
      runs_.push_back({item.mesh, look, outline, staging_.size(), 0});
    ++runs_.back().count;
    staging_.push_back(item.instance);
  }
  // One upload serves all runs; DrawRuns() finds each run's part by its byte offset.
  instances_.Fill(staging_.data(), staging_.size() * sizeof(MeshInstance));
}

bool MeshPass::Mergeable(const Item& item, Pick pick) const {
  if (!item.data || item.mesh->indexCount / 3 > kMergedTriangles) return false;
  // Depth depends on neither flash nor look, so any small mesh with CPU data can join here.
  if (pick == Pick::Shadow) return true;
  // The merged call draws the plain look, lit and shadowed, with no flash and no hull.
  return pick == Pick::Opaque && item.look == MeshLook::Normal && !item.outline &&
         item.instance.flash.w == 0 && item.instance.misc.x != 0;
}

// Repeats on the CPU what the lit vertex shader does with position and normal, so the two must
// change together or small meshes will be lit differently from instanced ones.
void MeshPass::AppendMerged(const Item& item) {
  const Mat4& m = item.instance.model;
  const glm::mat3 basis(m);
  const Vec3 scale2(glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])),
                    glm::dot(Vec3(m[2]), Vec3(m[2])));
  const auto base = static_cast<uint32_t>(merged_.vertices.size());
  for (const MeshData::Vertex& v : item.data->vertices) {
    // Dividing by the squared scale and multiplying by the scaled axes leaves a division by the
    // scale. At scale (2, 1, 1) the normal (0.6, 0.8, 0) becomes (0.3, 0.8, 0), which normalises
    // to about (0.35, 0.94, 0).
    const Vec3 n = basis * (v.normal / scale2);
    const float length = glm::length(n);
    // A normal of zero length is kept as it is, since dividing by its length would give NaN.
    merged_.vertices.push_back({Vec3(m * Vec4(v.position, 1)), length > 0 ? n / length : n, v.color});
  }
  for (const uint32_t index : item.data->indices) merged_.indices.push_back(base + index);
}

void MeshPass::DrawMerged(FrameStats& stats) {
  if (merged_.indices.empty()) return;
  if (!mergedArray_) glGenVertexArrays(1, &mergedArray_);
  glBindVertexArray(mergedArray_);
  // Attribute pointers capture the array buffer bound when they are set, so the vertices and their
  // pointers come before the instance buffer is filled and its own pointers are set.
  mergedVertices_.Fill(merged_.vertices.data(), merged_.vertices.size() * sizeof(MeshData::Vertex));
  BindMeshVertexAttributes();
  mergedIndices_.Fill(merged_.indices.data(), merged_.indices.size() * sizeof(uint32_t));
  // The vertices are already in the world, so a single instance with an identity matrix draws
  // them. It has no flash or outline, and misc.x is 1 because Mergeable() admits only shadow
  // receivers to the opaque call.
  const MeshInstance placed{Mat4(1), Vec4(0), Vec4(1), Vec4(0), Vec4(1, 0, 0, 0)};
  mergedInstance_.Fill(&placed, sizeof placed);
  BindMeshInstanceAttributes(0);
  const auto count = static_cast<GLsizei>(merged_.indices.size());
  glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr, 1);
  stats.Count(static_cast<uint64_t>(count / 3));
  glBindVertexArray(0);
}

// Draws what the last BuildRuns() left: first the merged mesh, then the runs. The outline pass
// skips the merged mesh, whose items have no hull.
template <class Switch>
void MeshPass::DrawRuns(bool outlines, FrameStats& stats, Switch&& onLook) {
  // Starts empty, so the first run readies its program whatever its look.
  std::optional<MeshLook> current;
  GLint center = -1;
  if (!outlines && !merged_.indices.empty()) {
    // A run of the plain look that follows reuses this program without calling onLook again. The
    // centre location then stays -1, which is harmless because only the outline program reads it.
    current = MeshLook::Normal;
    onLook(MeshLook::Normal);
    DrawMerged(stats);
  }
  for (const Run& run : runs_) {
    if (outlines && !run.outline) continue;
    if (run.look != current) {
      current = run.look;
      center = onLook(run.look).Location("uMeshCenter");
    }
    glBindVertexArray(run.mesh->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instances_.Id());
    // The mesh's vertex array still holds the instance pointers of its previous draw, so they are
    // set anew for each run. A run with first = 2 starts two MeshInstance sizes into the buffer.
    BindMeshInstanceAttributes(run.first * sizeof(MeshInstance));
    if (center >= 0) glUniform3fv(center, 1, &run.mesh->bounds.center.x);
    glDrawElementsInstanced(GL_TRIANGLES, run.mesh->indexCount, GL_UNSIGNED_INT, nullptr, run.count);
    stats.Count(static_cast<uint64_t>(run.mesh->indexCount / 3) * static_cast<uint64_t>(run.count));
  }
  glBindVertexArray(0);
}

const GlProgram& MeshPass::Lit(MeshLook look, bool shadowed) {
  // The enum's value is both the index here and LOOK in the shader, so reordering MeshLook means
  // changing the shader's branches too. Gold with shadows uses slot [1][1] and is built with LOOK
  // 1 and SHADOWS defined.
  std::unique_ptr<GlProgram>& program = lit_[static_cast<int>(look)][shadowed ? 1 : 0];
  if (!program)
    program =
        std::make_unique<GlProgram>("mesh", kLitVertex, kLitFragment,
                                    fmt::format("#define LOOK {}\n{}\n{}", static_cast<int>(look),
                                                shadowed ? "#define SHADOWS 1" : "", kViewShaderLibrary));
  return *program;
}

void MeshPass::UseLit(const GlProgram& program, const ViewSetup& view, GLuint shadowMap) const {
  SetViewUniforms(program, view);
  glUniform1f(program.Location("uShadowStrength"), view.sun.shadowStrength);
  // The callers choose the program variant by this same flag; the variant without shadows declares
  // none of these uniforms.
  if (view.shadowed) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glUniform1i(program.Location("uShadowMap"), 0);
    glUniformMatrix4fv(program.Location("uShadowMatrix"), 1, GL_FALSE, &view.shadowMatrix[0][0]);
    glUniform1f(program.Location("uShadowTexel"), view.shadowTexel);
    glUniform1f(program.Location("uNormalOffset"), view.shadowNormalOffset);
  }
}

void MeshPass::DrawShadowCasters(const ViewSetup& view, const Mat4& sunViewProjection,
                                 const ShadowReceivers& receivers, FrameStats& stats) {
  // Made from the matrix that also draws the casters, so it drops what would fall outside the map.
  const Frustum sunFrustum(sunViewProjection);
  BuildRuns(Pick::Shadow, view, &sunFrustum, &receivers);
  // Shadow runs and the merged mesh all carry the Normal look, so this is called at most once per
  // pass.
  DrawRuns(false, stats, [&](MeshLook) -> const GlProgram& {
    depth_->Use();
    glUniformMatrix4fv(depth_->Location("uViewProjection"), 1, GL_FALSE, &sunViewProjection[0][0]);
    return *depth_;
  });
}

void MeshPass::DrawOpaque(const ViewSetup& view, GLuint shadowMap, FrameStats& stats) {
  BuildRuns(Pick::Opaque, view, nullptr, nullptr);
  DrawRuns(false, stats, [&](MeshLook look) -> const GlProgram& {
    const GlProgram& program = Lit(look, view.shadowed);
    UseLit(program, view, shadowMap);
    return program;
  });
}

void MeshPass::DrawOutlines(const ViewSetup& view, FrameStats& stats) {
  // Shadow runs and translucent items never carry the outline flag, so after either of those
  // passes nothing would be drawn here.
  if (std::none_of(runs_.begin(), runs_.end(), [](const Run& r) { return r.outline; })) return;
  // Inside out: only the hull's far faces show, as a rim around the body.
  glCullFace(GL_FRONT);
  DrawRuns(true, stats, [&](MeshLook) -> const GlProgram& {
    SetViewUniforms(*outline_, view);
    return *outline_;
  });
  // The other passes do not set the culled face themselves, so it has to be put back.
  glCullFace(GL_BACK);
}

void MeshPass::DrawTranslucent(const ViewSetup& view, GLuint shadowMap, FrameStats& stats) {
  BuildRuns(Pick::Translucent, view, nullptr, nullptr);
  // Nothing has been merged at this point, as Mergeable() refuses this pick, so empty runs mean
  // nothing to draw and no GL state is touched.
  if (runs_.empty()) return;
  const GlProgram& program = Lit(MeshLook::Translucent, view.shadowed);
  auto use = [&](MeshLook) -> const GlProgram& {
    UseLit(program, view, shadowMap);
    return program;
  };
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 =
  // 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Depth first, so a preview shows only its own front faces.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  // Both draws use the same program and instances, so their depths agree. The statistics count
  // these triangles twice.
  DrawRuns(false, stats, use);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // The nearest surface now equals the stored depth and would fail GL_LESS.
  glDepthFunc(GL_LEQUAL);
  DrawRuns(false, stats, use);
  // Restores the depth test and blending for the passes that follow, which do not set them.
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
}

std::optional<ShadowReceivers> MeshPass::FindShadowReceivers(const ViewSetup& view,
                                                             const Mat4& sunView) const {
  // Starts inside out, so the first receiver replaces every bound.
  ShadowReceivers found{Vec3(1e30f), Vec3(-1e30f), 1e30f};
  bool any = false;
  for (const Item& item : items_) {
    if (item.instance.misc.x == 0 || !(item.layerBit & view.cullingMask) ||
        !view.frustum.Intersects(item.bounds))
      continue;
    // Measured to the sphere's near side: at a shadow distance of 70, a centre 80 m away is kept
    // with radius 15 (65) and skipped with radius 5 (75).
    if (glm::distance(item.bounds.center, view.eye) - item.bounds.radius > view.sun.shadowDistance) continue;
    const Vec3 c = Vec3(sunView * Vec4(item.bounds.center, 1));
    // The radius is used unchanged in the sun's space, so sunView must not scale.
    found.min = glm::min(found.min, c - item.bounds.radius);
    found.max = glm::max(found.max, c + item.bounds.radius);
    found.lowest = std::min(found.lowest, item.bottom);
    any = true;
  }
  if (!any) return std::nullopt;
  return found;
}

}  // namespace engine
