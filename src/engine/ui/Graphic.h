#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {
class UiSystem;
}

namespace engine::ui {

class UiMesh;

// What a graphic needs to know while it draws.
struct DrawContext {
  UiSystem& ui;
  // Pixels per local unit that pictures such as glyphs are best drawn at.
  float pixelsPerUnit = 1;
  // A local unit covers exactly that many screen pixels.
  bool pixelExact = false;
};

// Something a canvas draws in its object's rectangle. Only raycast targets take pointer
// hits; decorative graphics let them through to what lies below.
class Graphic : public Component {
 public:
  Vec4 color{1};
  bool raycastTarget = true;

  // The object's laid-out rectangle (empty without a RectTransform).
  Rect LocalRect() const;
  void SetAlpha(float alpha) { color.a = alpha; }
  virtual void Populate(UiMesh& mesh, const DrawContext& context) = 0;

  BOOST_DESCRIBE_CLASS(Graphic, (Component), (color, raycastTarget), (), ())
};

}  // namespace engine::ui
