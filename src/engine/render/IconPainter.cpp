/*
 * Paint() fits an orthographic view round the turned mesh, draws it into a multisampled target,
 * resolves that into a plain one and reads the pixels back into the image with straight alpha. It
 * borrows the caller's MeshPass and replaces what `out` held.
 */
#include "engine/render/IconPainter.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/FrameStats.h"
#include "engine/render/GlState.h"
#include "engine/render/Image.h"
#include "engine/render/MeshCache.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshPass.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

constexpr float kMargin = 1.06f;

// The view of a mesh turned by `rotation`: looking along +z at the middle of its turned bounds.
ViewSetup IconView(const MeshData& mesh, const Quat& rotation, float outline, Mat4& model) {
  // Starting inside out lets the first vertex set both bounds.
  Vec3 min(1e30f), max(-1e30f);
  for (const MeshData::Vertex& v : mesh.vertices) {
    const Vec3 p = rotation * v.position;
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  const Vec3 centre = (min + max) * 0.5f;
  // The longer side decides, so the mesh fits a square without being stretched.
  const float half = std::max(max.x - min.x, max.y - min.y) * 0.5f;
  model = glm::translate(Mat4(1), -centre) * glm::mat4_cast(rotation);
  ViewSetup view;
  // For half 1 and outline 0.025 the extent is 1.06 + 0.05 = 1.11; the rim is then 0.025 * 2 *
  // 1.11 = 0.0555 units, which still fits inside.
  const float extent = half * kMargin + half * 2 * outline;
  // The last term keeps near and far apart for a flat mesh without a rim, where the projection
  // would otherwise divide by zero.
  const float depth = (max.z - min.z) * 0.5f + half * 2 * outline + 0.01f;
  view.projection = glm::orthoLH_NO(-extent, extent, -extent, extent, -depth, depth);
  // The model matrix already centres and turns the mesh, so no view matrix is needed.
  view.viewProjection = view.projection;
  view.frustum = Frustum(view.viewProjection);
  view.eye = Vec3(0, 0, -depth * 4);
  view.sun.towardSun = glm::normalize(Vec3(-0.45f, 0.75f, -0.55f));
  view.sun.color = Vec3(0.62f, 0.58f, 0.5f);
  view.sun.skyAmbient = Vec3(0.55f, 0.58f, 0.66f);
  view.sun.groundAmbient = Vec3(0.42f, 0.38f, 0.36f);
  return view;
}

}  // namespace

void IconPainter::Paint(const std::shared_ptr<const MeshData>& mesh, int size, const IconStyle& style,
                        MeshCache& cache, MeshPass& pass, Image& out) {
  // With nothing to draw, `out` keeps its old pixels and version.
  if (!mesh || mesh->indices.empty() || size <= 0) return;
  Mat4 model;
  const float outline = style.outline ? style.outlineWidth : 0;
  const ViewSetup view = IconView(*mesh, style.rotation, outline, model);
  MeshRenderer settings;
  settings.look = style.look;
  settings.outline = style.outline;
  settings.outlineColor = style.outlineColor;
  // The rim is given in metres to the hull: a fraction of the picture's width in the mesh's units.
  settings.outlineWidth = outline * 2 * (1 / view.projection[0][0]);
  pass.GatherOne(cache.Get(mesh), model, settings);

  sampled_.Ensure(size, size, 4, true);
  sampled_.Bind();
  StartDrawState();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  FrameStats unused;
  pass.DrawOpaque(view, 0, unused);
  pass.DrawOutlines(view, unused);
  pass.DrawTranslucent(view, 0, unused);
  // glReadPixels cannot read a multisampled framebuffer, so the samples are first averaged into
  // this one.
  resolved_.Ensure(size, size, 0, false);
  sampled_.BlitTo(resolved_.Framebuffer(), size, size);

  out.width = out.height = size;
  ReadRows(resolved_.Framebuffer(), size, size, out.pixels);
  // Multisampled edges come out premultiplied by their coverage; images are straight alpha.
  for (size_t i = 0; i < out.pixels.size(); i += 4) {
    const int a = out.pixels[i + 3];
    // Colour 100 at alpha 128 becomes 100 * 255 / 128 = 199. Alpha 0 would divide by zero and 255
    // would change nothing, so both are skipped; the cap catches a colour rounded above its alpha.
    for (size_t c = 0; c < 3 && a > 0 && a < 255; ++c)
      out.pixels[i + c] = static_cast<uint8_t>(std::min(255, out.pixels[i + c] * 255 / a));
  }
  ++out.version;
}

}  // namespace engine
