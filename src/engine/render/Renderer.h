#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FrameStats.h"
#include "engine/render/IconStyle.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderRosters.h"
#include "engine/render/ViewSetup.h"

namespace engine {

class Context;
class Camera;
class MeshCache;
class MeshPass;
class SkyPass;
class RenderTarget;
class ShadowMap;
class UiPass;
class IconPainter;
struct Image;
struct MeshData;
class ParticlePass;
class FogLayer;
struct DrawList2D;

// Which OpenGL the device gave us.
struct DriverFacts {
  std::string vendor;
  std::string renderer;
  std::string version;
};

// Draws the world's cameras and canvases with OpenGL ES 3.0. The 3D picture is drawn at its
// own size (the render scale, capped by the quality preset), then scaled onto the surface,
// and the screen UI is drawn on top at full size.
class Renderer {
 public:
  explicit Renderer(Context& context);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws one picture and presents it. `ui` holds the canvases of this frame, if any.
  void Render(const DrawList2D* ui = nullptr);
  // Writes the last picture as a PNG; throws std::runtime_error when it cannot.
  void Shot(const std::filesystem::path& path) const;
  // The last picture's pixels, RGBA rows from the top.
  std::vector<uint8_t> ReadPixels(int& width, int& height) const;

  // A picture of one mesh alone, `size` pixels square, transparent around it (straight alpha),
  // for icons of things. Bumps the image's version.
  void RenderIcon(const std::shared_ptr<const MeshData>& mesh, int size, Image& out,
                  const IconStyle& style = {});

  const FrameStats& Stats() const { return stats_; }
  // Times every pass into Stats().passMs, waiting for each to be drawn: for finding where a
  // frame goes, as it makes the frame itself slower.
  void MeasurePasses(bool on) { measurePasses_ = on; }
  DriverFacts GlFacts() const;

  void SetQuality(Quality quality) { quality_ = quality; }
  Quality GetQuality() const { return quality_; }
  // Lines of the 3D picture as a fraction of the surface's, before the preset's cap.
  void SetRenderScale(float scale) { renderScale_ = scale; }
  float RenderScale() const { return renderScale_; }
  RenderRosters& Rosters() { return rosters_; }
  // Size of the 3D picture the last frame was drawn at.
  int RenderWidth() const;
  int RenderHeight() const;

 private:
  Sunlight FindSun() const;
  ViewSetup MakeView(const Camera& camera, float aspect, const Sunlight& sun) const;
  // `first`: the frame's first camera, drawing onto the freshly cleared picture.
  // A camera drawn over the finished screen picture of `width` x `height` pixels.
  void DrawOverScreen(const Camera& camera, const Sunlight& sun, int width, int height);
  void DrawCamera(const Camera& camera, const Sunlight& sun, int width, int height, bool first,
                  const DrawList2D* ui);
  void DrawShadowMap(ViewSetup& view, int size);
  // Ends a measured pass: what was drawn since the last mark counts to `pass`.
  void Mark(RenderPass pass);

  Context& context_;
  RenderRosters rosters_;
  Quality quality_ = Quality::Medium;
  float renderScale_ = 1;
  FrameStats stats_;
  Sunlight fallbackSun_;
  std::unique_ptr<MeshCache> meshes_;
  std::unique_ptr<MeshPass> meshPass_;
  std::unique_ptr<SkyPass> sky_;
  std::unique_ptr<UiPass> ui_;
  std::unique_ptr<ParticlePass> particles_;
  std::unique_ptr<FogLayer> fog_;
  std::unique_ptr<RenderTarget> scene_;
  std::unique_ptr<RenderTarget> composite_;
  RenderTarget* picture_ = nullptr;  // what the 3D picture is drawn into this frame
  std::unique_ptr<ShadowMap> shadowMap_;
  std::unique_ptr<IconPainter> icons_;
  std::vector<Camera*> cameras_;
  uint64_t frame_ = 0;
  bool measurePasses_ = false;
  std::chrono::steady_clock::time_point passStart_;
};

}  // namespace engine
