#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiFrame.h"

namespace engine {

class Context;
class Object;
struct Image;

namespace ui {
class Canvas;
class Theme;
class FontLibrary;
class GlyphCache;
class TextureAtlas;
class PointerRouter;
}  // namespace ui

// Screen and world canvases: layout, hit tests, pointer routing and the draw list.
// ProcessInput runs right after input, so the game can ask whether the pointer is over UI;
// Layout runs after the frame's updates. Neither depends on anything being drawn.
class UiSystem {
 public:
  explicit UiSystem(Context& context);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Routes this frame's pointer events to widgets before the game's updates.
  void ProcessInput();
  // Lays canvases out after the frame's updates.
  void Layout();
  // Lays out now, for code that changed rectangles and wants their sizes at once.
  void UpdateLayout();

  // Screen pixels (origin bottom left) the canvases cover; from the context's options
  // until the window says otherwise.
  Vec2 ScreenSize() const { return screen_; }
  void SetScreenSize(Vec2 pixels) { screen_ = pixels; }
  // Pixels at each edge that a notch or rounded corner hides: left, right, top, bottom.
  void SetSafeAreaInsets(Vec4 pixels) { insets_ = pixels; }
  Vec4 SafeAreaInsets() const { return insets_; }
  // The camera that world canvases are seen (and tapped) through: its view-projection,
  // mapping the game's world to clip space. Without it world canvases take no taps.
  void SetWorldCamera(std::function<Mat4()> viewProjection) { camera_ = std::move(viewProjection); }

  // The topmost raycast target under a screen point, or null: screen canvases by sort
  // order over world canvases, nearest first.
  Object* RaycastTopmost(Vec2 screenPoint);
  // True while the primary pointer is over a raycast target, or holds a touch that began on one.
  bool IsPointerOverUi() const { return pointerOverUi_; }
  // A screen point in an object's own space (through the camera for world canvases).
  bool ScreenToLocal(const Object& object, Vec2 screenPoint, Vec2& local) const;
  // A point of an object's own space on the screen; false when behind the camera.
  bool LocalToScreen(const Object& object, Vec2 local, Vec2& screenPoint) const;

  // The look: theme colours, styles and sprites (content/ui/theme.json, loaded on first use).
  ui::Theme& GetTheme();
  ui::FontLibrary& Fonts();
  ui::GlyphCache& Glyphs();
  const engine::Image* AtlasTexture() const;
  void NoteAtlasFull() { atlasFull_ = true; }

  // Builds content/ui/<name>.json (one root object) under `parent`, or as a root.
  Object& Open(std::string_view layout, Object* parent = nullptr);

  // What the renderer draws after the 3D pass; built on request from a fresh layout.
  const DrawList2D& BuildDrawList();

  // Every graphic that shows, for tools: name, text, screen rectangle, and whether a tap
  // at its centre reaches a widget that takes it.
  struct Widget {
    Object* object = nullptr;
    std::string name;
    std::string text;
    ui::Rect rect;
    bool tappable = false;
  };
  std::vector<Widget> Widgets();

  // The last layout's layers, in drawing order.
  const ui::UiFrame& Frame() const { return frame_; }

 private:
  friend class ui::Canvas;
  // Canvases tell the UI when they come and go, so layout never searches the world.
  void AddCanvas(ui::Canvas& canvas);
  void RemoveCanvas(ui::Canvas& canvas);

  struct Hit {
    Object* object = nullptr;
    float distance = 0;
  };
  bool ScreenRay(Vec2 screenPoint, Vec3& origin, Vec3& direction) const;
  bool LayerPoint(const ui::UiLayer& layer, Vec2 screenPoint, Vec2& point, float& distance) const;
  Hit HitLayer(const ui::UiLayer& layer, Vec2 screenPoint) const;
  void Draw();

  Context& context_;
  Vec2 screen_;
  Vec4 insets_{0};
  std::function<Mat4()> camera_;
  std::unique_ptr<ui::TextureAtlas> atlas_;
  std::unique_ptr<ui::FontLibrary> fonts_;
  std::unique_ptr<ui::Theme> theme_;
  std::unique_ptr<ui::GlyphCache> glyphs_;
  std::unique_ptr<ui::PointerRouter> router_;
  bool themeLoaded_ = false;
  bool atlasFull_ = false;
  bool pointerOverUi_ = false;
  std::vector<Handle<ui::Canvas>> canvases_;
  ui::UiFrame frame_;
  DrawList2D drawList_;
};

}  // namespace engine
