#pragma once

namespace engine::ui {
class Canvas;
}

// The strips of the screen that a notch or the system bars hide.
class ScreenUtils {
 public:
  // Height of the hidden strip at the top: in canvas units with a canvas, else in pixels.
  static float GetCanvasOutsideTop(const engine::ui::Canvas* canvasScaler);
  static float GetCanvasOutsideBottom(const engine::ui::Canvas* canvasScaler);
};
