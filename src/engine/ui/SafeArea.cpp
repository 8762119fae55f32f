/*
 * Turns the screen's insets into anchors given as fractions of the screen, so the rectangle covers
 * what they leave free.
 */
#include "engine/ui/SafeArea.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

BRISKTOR_COMPONENT(SafeArea);

void SafeArea::Fit(Vec2 screenSize, Vec4 insets) {
  RectTransform* rt = GetObject().Get<RectTransform>();
  if (!rt || screenSize.x <= 0 || screenSize.y <= 0) return;
  // Insets: left, right, top, bottom.
  rt->anchorMin = Vec2(insets.x, insets.w) / screenSize;
  // With a screen 1000 wide and a right inset of 50, anchorMax.x is 0.95.
  rt->anchorMax = Vec2(1) - Vec2(insets.y, insets.z) / screenSize;
  rt->anchoredPosition = Vec2(0);
  rt->sizeDelta = Vec2(0);
}

}  // namespace engine::ui
