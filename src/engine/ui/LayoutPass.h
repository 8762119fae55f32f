#pragma once
#include "engine/ui/UiFrame.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Object;
}  // namespace engine

namespace engine::ui {

// Lays out the enabled canvases, top down, and lists what they draw.
// Order inside a parent: content fits first (labels that size to their text, groups that
// size to their children), then the parent's layout group places its children, then each
// child is fitted into the parent's rectangle.
class LayoutPass {
 public:
  // `camera` (may be empty) gives the view-projection world canvases are seen through.
  LayoutPass(Vec2 screenSize, Vec4 safeInsets, const std::function<Mat4()>& camera)
      : screen_(screenSize), insets_(safeInsets), camera_(camera) {}
  UiFrame Run(const std::vector<Canvas*>& canvases);

 private:
  void Fit(Object& object);
  void Arrange(Object& object, const Rect& rect);
  void Gather(Object& object, UiFrame& frame, size_t layer, float alpha, bool blocks, int clip);
  float WorldPixelsPerUnit(const Canvas& canvas, const Mat4& toWorld);

  Vec2 screen_;
  Vec4 insets_;
  const std::function<Mat4()>& camera_;
  // The camera stands still while the pass runs: asked once, on the first world canvas.
  std::optional<Mat4> viewProjection_;
};

}  // namespace engine::ui
