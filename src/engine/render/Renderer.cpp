/*
 * Draws a frame into an off-screen composite picture and copies that to the surface. Render sizes
 * the targets, gathers meshes and particles once, runs the cameras in depth order through
 * DrawCamera, scales the result if needed, then adds the screen UI and the cameras that sit above
 * it. A ViewSetup per camera carries matrices, haze and sun to the passes, and DrawShadowMap has
 * to fill in its shadow fields before the solid pass gets it. Public methods that touch GL make
 * the context current first. The composite outlives the frame, so ReadPixels and Shot can read it
 * afterwards.
 */
#include "engine/render/Renderer.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/Context.h"
#include "engine/render/Camera.h"
#include "engine/render/FogLayer.h"
#include "engine/render/GlState.h"
#include "engine/render/IconPainter.h"
#include "engine/render/Light.h"
#include "engine/render/MeshCache.h"
#include "engine/render/MeshPass.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticlePass.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SkyPass.h"
#include "engine/render/UiPass.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "platform/GlSurface.h"

namespace engine {

namespace {

// Casters this far beyond the view toward the sun still throw shadows into it.
constexpr float kCasterReach = 80;
// Puffs covering more screens than this are drawn at half size: below it the copy of the depth
// and the blend of the layer cost more than the fill they save.
constexpr float kFogLayerScreens = 2;

platform::GlSurface& SurfaceOf(Context& context) {
  return *context.Device().surface;
}

std::string GlString(GLenum name) {
  const GLubyte* text = glGetString(name);
  // glGetString gives null on an error, and a std::string must not be built from null.
  return text ? reinterpret_cast<const char*>(text) : "";
}

// The box, in `space`, around the part of a view's frustum nearer than `distance`.
void SliceBounds(const ViewSetup& view, float distance, const Mat4& space, Vec3& min, Vec3& max) {
  const Mat4 inverse = glm::inverse(view.viewProjection);
  // Depth grows linearly along a corner's edge, so one fraction places all four far corners: near
  // 1, far 101 and distance 51 give 0.5. A distance past the far clip clamps to the whole frustum.
  const float s =
      std::clamp((distance - view.nearClip) / std::max(view.farClip - view.nearClip, 1e-3f), 0.f, 1.f);
  // Starts inside out, so the first corner sets both bounds.
  min = Vec3(1e30f);
  max = Vec3(-1e30f);
  for (float x : {-1.f, 1.f})
    for (float y : {-1.f, 1.f}) {
      Vec4 n = inverse * Vec4(x, y, -1, 1);
      Vec4 f = inverse * Vec4(x, y, 1, 1);
      const Vec3 nearCorner = Vec3(n) / n.w;
      const Vec3 farCorner = glm::mix(nearCorner, Vec3(f) / f.w, s);
      for (const Vec3& corner : {nearCorner, farCorner}) {
        const Vec3 p = Vec3(space * Vec4(corner, 1));
        min = glm::min(min, p);
        max = glm::max(max, p);
      }
    }
}

// The pixels of `viewport` that a cover's bounds reach: the layer's depth copy and blend are
// kept to them.
PixelBox CoverBox(const PuffCover& cover, PixelBox viewport) {
  const Vec2 size(static_cast<float>(viewport.w), static_cast<float>(viewport.h));
  // Low rounds down and high rounds up, so partly covered pixels stay in. Bounds run from -1 to 1:
  // with x from -0.5 to 0.5 in a viewport 200 wide starting at 10, low is 50 and high 150, giving
  // a box at 60 that is 100 wide.
  const glm::ivec2 low(glm::floor((cover.min + 1.f) * 0.5f * size));
  const glm::ivec2 high(glm::ceil((cover.max + 1.f) * 0.5f * size));
  return {viewport.x + low.x, viewport.y + low.y, high.x - low.x, high.y - low.y};
}

// The direction comes in separately, which lets the constructor pair a default Light with a fixed
// direction.
Sunlight SunlightOf(const Light& light, Vec3 towardSun) {
  Sunlight sun;
  sun.towardSun = towardSun;
  sun.color = light.color * light.intensity;
  sun.skyAmbient = light.skyAmbient;
  sun.groundAmbient = light.groundAmbient;
  sun.shadowStrength = light.shadowStrength;
  sun.shadowDistance = light.shadowDistance;
  sun.shadows = light.shadows;
  return sun;
}

}  // namespace

Renderer::Renderer(Context& context) : context_(context) {
  SurfaceOf(context_).MakeCurrent();
  meshes_ = std::make_unique<MeshCache>();
  meshPass_ = std::make_unique<MeshPass>();
  sky_ = std::make_unique<SkyPass>();
  ui_ = std::make_unique<UiPass>();
  particles_ = std::make_unique<ParticlePass>();
  fog_ = std::make_unique<FogLayer>();
  scene_ = std::make_unique<RenderTarget>();
  composite_ = std::make_unique<RenderTarget>();
  // Set before any frame, so RenderWidth and RenderHeight give 0 instead of following a null
  // pointer.
  picture_ = scene_.get();
  shadowMap_ = std::make_unique<ShadowMap>();
  icons_ = std::make_unique<IconPainter>();
  // With no Light in the world: its defaults, from the upper left behind the camera.
  fallbackSun_ = SunlightOf(Light(), glm::normalize(Vec3(-0.5f, 0.78f, -0.42f)));
  // What was enabled before the renderer existed; from now on members enroll themselves.
  World& world = context_.GetWorld();
  for (Camera* c : world.FindAll<Camera>()) rosters_.cameras.Add(*c);
  for (MeshRenderer* m : world.FindAll<MeshRenderer>()) rosters_.meshes.Add(*m);
  for (Light* l : world.FindAll<Light>()) rosters_.lights.Add(*l);
  for (ParticleSystem* p : world.FindAll<ParticleSystem>()) rosters_.particles.Add(*p);
}

Renderer::~Renderer() {
  // This body runs before the members are destroyed, so their GL deletions reach the right
  // context.
  SurfaceOf(context_).MakeCurrent();
}

int Renderer::RenderWidth() const {
  return picture_->Width();
}

int Renderer::RenderHeight() const {
  return picture_->Height();
}

DriverFacts Renderer::GlFacts() const {
  SurfaceOf(context_).MakeCurrent();
  return {GlString(GL_VENDOR), GlString(GL_RENDERER), GlString(GL_VERSION)};
}

Sunlight Renderer::FindSun() const {
  const std::vector<Light*>& lights = rosters_.lights.Items();
  // The light at the front of the roster is the sun; the others are not read here. Direction
  // points the way the light travels, hence the minus sign.
  return lights.empty() ? fallbackSun_ : SunlightOf(*lights.front(), -lights.front()->Direction());
}

ViewSetup Renderer::MakeView(const Camera& camera, float aspect, const Sunlight& sun) const {
  ViewSetup view;
  view.farClip = camera.farClip;
  view.hazeColor = camera.skyHorizon;
  if (camera.haze) {
    view.hazeStart = camera.hazeStart;
    // Keeps the haze range from being empty or reversed when the camera's end is not beyond its
    // start.
    view.hazeEnd = std::max(camera.hazeEnd, camera.hazeStart + 1e-3f);
    // A shorter reach fades out by its end: a point that deep is at least that far away.
    const float depth = QualitySettings::Of(quality_).drawDepth;
    if (depth > 0 && depth < view.farClip) {
      // With a cap of 100, a far clip of 1000 and haze from 150 to 300, the far clip and haze end
      // become 100 and the start 99.999. The near clip bounds it from below so the projection
      // keeps some depth.
      view.farClip = std::max(depth, camera.nearClip + 1e-3f);
      view.hazeEnd = std::min(view.hazeEnd, view.farClip);
      view.hazeStart = std::min(view.hazeStart, view.hazeEnd - 1e-3f);
    }
  }
  view.view = camera.View();
  // Takes the view's far clip, not the camera's, so the shortened reach also narrows the frustum
  // built from this matrix.
  view.projection = camera.Projection(aspect, view.farClip);
  view.viewProjection = view.projection * view.view;
  view.frustum = Frustum(view.viewProjection);
  view.eye = camera.GetObject().Position();
  view.cullingMask = camera.cullingMask;
  view.nearClip = camera.nearClip;
  view.sun = sun;
  return view;
}

// Fits one orthographic depth map around the receivers that lie within the shadow distance, draws
// the casters into it and records in `view` how to look it up. On an early return the view's
// shadow fields are left as they were.
void Renderer::DrawShadowMap(ViewSetup& view, int size) {
  // A rotation without translation: sun space keeps the world's origin, so the texel grid used
  // below does not move with the camera.
  const Mat4 sunView = glm::inverse(glm::mat4_cast(LookRotation(-view.sun.towardSun)));
  std::optional<ShadowReceivers> receivers = meshPass_->FindShadowReceivers(view, sunView);
  if (!receivers) return;
  Vec3 sliceMin, sliceMax;
  SliceBounds(view, view.sun.shadowDistance, sunView, sliceMin, sliceMax);
  // Intersects the receivers' box with the slice's, so the map spends no texels beyond the shadow
  // distance or on empty space.
  receivers->min = glm::max(receivers->min, sliceMin);
  receivers->max = glm::min(receivers->max, sliceMax);
  const Vec3 min = receivers->min, max = receivers->max;
  if (min.x >= max.x || min.y >= max.y) return;

  // A square map whose size moves in whole steps and whose centre moves in whole texels,
  // so shadow edges stay still while the camera glides.
  const float step = 2;
  // A box of 13.2 by 9 gets an extent of 14; at size 1024 a texel is then about 0.0137 units, and
  // the centre snaps to multiples of that.
  const float extent = std::ceil(std::max(max.x - min.x, max.y - min.y) / step) * step;
  const float texel = extent / static_cast<float>(size);
  const Vec2 center = glm::floor((Vec2(min) + Vec2(max)) * 0.5f / texel) * texel;
  // Depth grows away from the sun, so the near plane is pulled back toward it to take in casters
  // outside the view; the extra unit behind keeps the farthest receiver off the far plane.
  const Mat4 projection =
      glm::orthoLH_NO(center.x - extent * 0.5f, center.x + extent * 0.5f, center.y - extent * 0.5f,
                      center.y + extent * 0.5f, min.z - kCasterReach, max.z + 1);
  const Mat4 sunViewProjection = projection * sunView;

  shadowMap_->Ensure(size);
  shadowMap_->Bind();
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths slightly away from the sun, so lit surfaces do not shadow themselves
  // through rounding. It is switched off again after the casters, as it would shift the depths of
  // the camera's own passes.
  glPolygonOffset(1.5f, 2.f);
  meshPass_->DrawShadowCasters(view, sunViewProjection, *receivers, stats_);
  glDisable(GL_POLYGON_OFFSET_FILL);
  Mark(RenderPass::Shadows);

  // Takes clip coordinates from -1..1 to the 0..1 of texture coordinates and depth: -1 becomes 0,
  // and 1 stays 1.
  const Mat4 toTexture = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
  view.shadowed = true;
  view.shadowMatrix = toTexture * sunViewProjection;
  view.shadowTexel = 1.f / static_cast<float>(size);
  // One and a half texels in world units, so it grows with the area the map covers.
  view.shadowNormalOffset = texel * 1.5f;
}

void Renderer::DrawCamera(const Camera& camera, const Sunlight& sun, int width, int height, bool first,
                          const DrawList2D* ui) {
  const Vec4 v = camera.viewport;
  // The viewport holds fractions of the picture: x 0.5 and width 0.5 of 1280 columns give 640 and
  // 640.
  const int x = static_cast<int>(std::lround(v.x * static_cast<float>(width)));
  const int y = static_cast<int>(std::lround(v.y * static_cast<float>(height)));
  const int w = static_cast<int>(std::lround(v.z * static_cast<float>(width)));
  const int h = static_cast<int>(std::lround(v.w * static_cast<float>(height)));
  // An empty rectangle has nothing to draw and would make the aspect ratio below divide by zero.
  if (w <= 0 || h <= 0) return;
  ViewSetup view = MakeView(camera, static_cast<float>(w) / static_cast<float>(h), sun);
  const int shadowSize = QualitySettings::Of(quality_).shadowMapSize;
  if (shadowSize > 0 && sun.shadows) DrawShadowMap(view, shadowSize);

  // The shadow map may still be bound from the step above. Bind also sets the viewport to the
  // whole picture, so the camera's rectangle has to be set after it.
  picture_->Bind();
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  // glClear ignores the viewport but obeys the scissor, which keeps this camera's clears off the
  // rest of the picture.
  glEnable(GL_SCISSOR_TEST);
  // Clearing costs a pass over every pixel in software: the frame's first camera reuses the
  // depth the frame started with.
  switch (camera.clear) {
    // Neither touches colour: the sky is painted later, and DepthOnly keeps what earlier cameras
    // drew.
    case CameraClear::Sky:
    case CameraClear::DepthOnly:
      if (!first) glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::Color:
      glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::Nothing:
      break;
  }
  meshPass_->DrawOpaque(view, shadowMap_->Texture(), stats_);
  Mark(RenderPass::Solid);
  meshPass_->DrawOutlines(view, stats_);
  Mark(RenderPass::Outlines);
  particles_->DrawShards(view, stats_);
  Mark(RenderPass::Shards);
  // After the solid things, so only the pixels they left open work out a sky colour.
  if (camera.clear == CameraClear::Sky) sky_->Draw(camera, view, stats_);
  Mark(RenderPass::Sky);
  meshPass_->DrawTranslucent(view, shadowMap_->Texture(), stats_);
  Mark(RenderPass::Translucent);
  // Puffs come after the solid and translucent passes. The cover decides whether they go straight
  // into the picture or, between Begin and End, through the fog layer.
  const PuffCover cover = particles_->PreparePuffs(view);
  if (cover.screens > kFogLayerScreens) {
    const PixelBox viewport{x, y, w, h}, part = CoverBox(cover, viewport);
    fog_->Begin(*picture_, viewport, part);
    Mark(RenderPass::FogLayer);
    particles_->DrawPuffs(view, stats_);
    Mark(RenderPass::Puffs);
    fog_->End(*picture_, viewport, part, stats_);
    // Pass times add up, so this joins the mark made after Begin under one heading.
    Mark(RenderPass::FogLayer);
    // The scene's own scissor again, for what follows.
    glScissor(x, y, w, h);
  } else {
    particles_->DrawPuffs(view, stats_);
    Mark(RenderPass::Puffs);
  }
  if (ui) ui_->DrawWorldLayers(*ui, view, stats_);
  Mark(RenderPass::WorldUi);
  // The scissor also limits clears and blits, so leaving it on would crop the copies that Render
  // makes later.
  glDisable(GL_SCISSOR_TEST);
}

// A shorter DrawCamera onto the composite at the surface's size: meshes and outlines only, with no
// shadow map, sky or particles, and `camera.clear` is not consulted.
void Renderer::DrawOverScreen(const Camera& camera, const Sunlight& sun, int width, int height) {
  const Vec4 v = camera.viewport;
  const int x = static_cast<int>(std::lround(v.x * static_cast<float>(width)));
  const int y = static_cast<int>(std::lround(v.y * static_cast<float>(height)));
  const int w = static_cast<int>(std::lround(v.z * static_cast<float>(width)));
  const int h = static_cast<int>(std::lround(v.w * static_cast<float>(height)));
  if (w <= 0 || h <= 0) return;
  ViewSetup view = MakeView(camera, static_cast<float>(w) / static_cast<float>(h), sun);
  composite_->Bind();
  // The screen UI may have drawn since Render last set up the state.
  StartDrawState();
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  // Only depth is cleared: the finished picture stays as the backdrop, and its old depths cannot
  // hide these meshes.
  glClear(GL_DEPTH_BUFFER_BIT);
  meshPass_->DrawOpaque(view, shadowMap_->Texture(), stats_);
  meshPass_->DrawOutlines(view, stats_);
  meshPass_->DrawTranslucent(view, shadowMap_->Texture(), stats_);
  glDisable(GL_SCISSOR_TEST);
  Mark(RenderPass::ScreenUi);
}

void Renderer::Render(const DrawList2D* ui) {
  platform::GlSurface& surface = SurfaceOf(context_);
  surface.MakeCurrent();
  stats_ = {};
  ++frame_;

  // At least one pixel each way, as the height divides below.
  const int width = std::max(surface.PixelWidth(), 1);
  const int height = std::max(surface.PixelHeight(), 1);
  const QualitySettings settings = QualitySettings::Of(quality_);
  int lines = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * renderScale_)));
  if (settings.maxLines > 0) lines = std::min(lines, settings.maxLines);
  // Keeps the surface's proportions: 3840 x 2160 at scale 1 under a cap of 1920 lines gives 3413
  // columns.
  const int columns = std::max(1, static_cast<int>(std::lround(static_cast<double>(width) * lines / height)));
  composite_->Ensure(width, height, 0, true);
  // A picture of the surface's own size is drawn straight into the screen picture: every copy is
  // a pass over every pixel in software.
  const bool fullSize = columns == width && lines == height;
  picture_ = fullSize ? composite_.get() : scene_.get();
  if (!fullSize) scene_->Ensure(columns, lines, 0, true);

  // Gathered once, ahead of the camera loop, as all the cameras draw from the same lists.
  meshPass_->Gather(rosters_.meshes.Items(), *meshes_);
  particles_->Gather(rosters_.particles.Items());
  // Sorts a copy, so the roster keeps its own order; the member vector reuses its storage from
  // frame to frame.
  cameras_.assign(rosters_.cameras.Items().begin(), rosters_.cameras.Items().end());
  // By depth, keeping enrolment order among equals; insertion, as the few cameras need no buffer.
  for (size_t i = 1; i < cameras_.size(); ++i)
    for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
      std::swap(cameras_[j], cameras_[j - 1]);
  const Sunlight sun = FindSun();
  if (ui) ui_->Upload(*ui, frame_);

  StartDrawState();
  if (measurePasses_) {
    // Waits out earlier work, so it is not charged to the first pass.
    glFinish();
    passStart_ = std::chrono::steady_clock::now();
  }

  picture_->Bind();
  glClearColor(0, 0, 0, 1);
  // Blackens the parts no camera's viewport reaches, and supplies the cleared depth that the first
  // camera relies on.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  bool first = true;
  for (const Camera* camera : cameras_) {
    if (camera->overScreenUi) continue;
    DrawCamera(*camera, sun, columns, lines, first, ui);
    first = false;
  }

  // At full size the cameras have already drawn into the composite, so there is nothing to copy.
  if (!fullSize) scene_->BlitTo(composite_->Framebuffer(), width, height);
  Mark(RenderPass::Scale);
  if (ui) {
    const ContextOptions& options = context_.Options();
    const Vec2 canvas(static_cast<float>(options.screenWidth), static_cast<float>(options.screenHeight));
    // Also brings back the full viewport, which the last camera may have narrowed.
    composite_->Bind();
    ui_->DrawScreenLayers(*ui, canvas, width, height, stats_);
    Mark(RenderPass::ScreenUi);
  }
  for (const Camera* camera : cameras_)
    if (camera->overScreenUi) DrawOverScreen(*camera, sun, width, height);
  // Comes after the over-screen cameras, so the surface and later ReadPixels calls both get them.
  composite_->BlitTo(0, width, height);
  surface.Present();
  Mark(RenderPass::Present);
  // The counter was raised at the top of the frame, so the first sweep is at 300 and passes 0; the
  // unsigned subtraction cannot wrap.
  if (frame_ % 300 == 0) {
    meshes_->Sweep();
    ui_->Sweep(frame_ - 300);
  }
}

void Renderer::Mark(RenderPass pass) {
  if (!measurePasses_) return;
  // GL queues its work, so without waiting the clock would measure the submitting and not the
  // drawing.
  glFinish();
  const auto now = std::chrono::steady_clock::now();
  // Adds rather than assigns, because each camera marks the same passes again; Render resets the
  // sums every frame.
  stats_.passMs[static_cast<size_t>(pass)] +=
      std::chrono::duration<double, std::milli>(now - passStart_).count();
  passStart_ = now;
}

void Renderer::RenderIcon(const std::shared_ptr<const MeshData>& mesh, int size, Image& out,
                          const IconStyle& style) {
  SurfaceOf(context_).MakeCurrent();
  icons_->Paint(mesh, size, style, *meshes_, *meshPass_, out);
}

std::vector<uint8_t> Renderer::ReadPixels(int& width, int& height) const {
  SurfaceOf(context_).MakeCurrent();
  width = composite_->Width();
  height = composite_->Height();
  std::vector<uint8_t> pixels;
  // Reads the composite, not the surface, whose contents need not survive being presented.
  ReadRows(composite_->Framebuffer(), width, height, pixels);
  // Makes every pixel opaque, as blending can leave other alpha values behind: bytes 3, 7, 11 and
  // so on.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return pixels;
}

void Renderer::Shot(const std::filesystem::path& path) const {
  int width = 0, height = 0;
  const std::vector<uint8_t> pixels = ReadPixels(width, height);
  // Before the first Render the composite is still 0 by 0.
  if (pixels.empty()) throw std::runtime_error("nothing has been drawn yet to write to " + path.string());
  // Rows are packed without padding, four bytes a pixel, so the stride is width * 4; a zero result
  // means the write failed.
  if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4))
    throw std::runtime_error("cannot write " + path.string());
}

}  // namespace engine
