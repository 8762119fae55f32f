/*
 * Gives graphics their rectangle by looking up the RectTransform on their own object.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Rect Graphic::LocalRect() const {
  const RectTransform* rt = GetObject().Get<RectTransform>();
  return rt ? rt->LocalRect() : Rect{};
}

}  // namespace engine::ui
