#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/ClipRegion.h"

namespace engine::ui {

class Canvas;
class Graphic;

// One graphic where the last layout put it.
struct UiElement {
  Handle<Graphic> graphic;
  Mat4 toLayer{1};  // the graphic's space to its layer's
  float alpha = 1;
  bool blocksRaycasts = true;
  int clip = -1;  // into UiLayer::clips
  // Pixels per unit of the graphic's space that pictures are drawn at; exact when a unit
  // really covers that many pixels (so glyphs can sit on whole pixels).
  float pixelsPerUnit = 1;
  bool pixelExact = false;
};

// What one canvas (or a nested canvas with its own sorting) draws, in drawing order. A
// screen layer's space is screen pixels; a world layer's is its root canvas's own space.
struct UiLayer {
  Handle<Canvas> canvas;
  bool world = false;
  Mat4 toWorld{1};  // world layers: layer space to the scene
  Mat4 fromWorld{1};
  uint32_t cameraMask = ~0u;
  int sortOrder = 0;
  float pixelsPerUnit = 1;  // pixels per unit of the root canvas
  std::vector<UiElement> elements;
  std::vector<ClipRegion> clips;
};

// Every layer in drawing order: world layers first, then screen layers by sort order.
struct UiFrame {
  std::vector<UiLayer> layers;
};

}  // namespace engine::ui
