#pragma once
#include <boost/describe/enum.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine::ui {

enum class RenderMode { ScreenSpace, WorldSpace };
BOOST_DESCRIBE_ENUM(RenderMode, ScreenSpace, WorldSpace)

// The root of a tree of UI objects. A screen canvas covers the screen and scales with its
// height: the screen is always `referenceHeight` units tall, and as wide as its aspect makes
// it. A world canvas sits in the scene where its object is: one canvas unit is one world
// unit, times the object's scale. Canvases draw in order of `sortOrder`; screen canvases lie
// over world ones. A canvas inside another one is a group of it, unless it overrides sorting.
class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpace;
  int sortOrder = 0;
  float referenceHeight = 1560;
  // For a canvas inside another canvas: draw as its own layer at `sortOrder`.
  bool overrideSorting = false;
  // World canvases: pixels per canvas unit that text is drawn at, when no camera tells
  // how big the canvas shows on screen.
  float pixelsPerUnit = 2;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  bool IsScreen() const { return renderMode == RenderMode::ScreenSpace; }
  // True when no enabled canvas encloses this one.
  bool IsRoot() const;
  // Starts its own draw layer and hit-test order.
  bool OwnsLayer() const { return IsRoot() || overrideSorting; }
  // The canvas whose layer this one draws in.
  Canvas& LayerCanvas();
  // Screen pixels per canvas unit on a screen canvas (after the last layout); 1 otherwise.
  float ScaleFactor() const { return scaleFactor_; }

  // Layout step of a root screen canvas: covers a screen of `screenSize` pixels.
  void CoverScreen(Vec2 screenSize);

 private:
  float scaleFactor_ = 1;

  BOOST_DESCRIBE_CLASS(Canvas, (Component),
                       (renderMode, sortOrder, referenceHeight, overrideSorting, pixelsPerUnit), (), ())
};

}  // namespace engine::ui
