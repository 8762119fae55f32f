/*
 * Reads the top and bottom safe-area insets and, when a canvas is given, converts them from pixels
 * to its units.
 */
#include "foundation/utility/ScreenUtils.h"

#include "engine/Context.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace {

// Pixels to the canvas's units: its reference height spans the screen's height.
float InCanvasUnits(float pixels, const engine::ui::Canvas* canvasScaler) {
  if (!canvasScaler) return pixels;
  const float screenHeight = engine::Context::Current().GetUi().ScreenSize().y;
  // An inset of 90 pixels on a screen 1800 high, with a reference height of 900, gives 45. A
  // screen height of 0 would divide by zero, so the pixels come back unscaled.
  return screenHeight > 0 ? pixels * canvasScaler->referenceHeight / screenHeight : pixels;
}

}  // namespace

float ScreenUtils::GetCanvasOutsideTop(const engine::ui::Canvas* canvasScaler) {
  return InCanvasUnits(engine::Context::Current().GetUi().SafeAreaInsets().z, canvasScaler);
}

float ScreenUtils::GetCanvasOutsideBottom(const engine::ui::Canvas* canvasScaler) {
  return InCanvasUnits(engine::Context::Current().GetUi().SafeAreaInsets().w, canvasScaler);
}
