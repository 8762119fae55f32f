#pragma once
#include <array>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// Where a UI object sits inside its parent's rectangle. Anchors are fractions of the parent
// rectangle; the pivot is the fraction of the own rectangle that sits at the object's
// position. Layout runs in the frame; moving the object (SetPosition, re-parenting) is kept
// and folded into the anchored position.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0};
  Vec2 sizeDelta{100};

  void OnCreate() override;

  // The laid-out rectangle in the object's own space, the pivot at the origin.
  const Rect& LocalRect() const { return rect_; }
  Vec2 Size() const { return rect_.Size(); }
  // Size of the parent rectangle at the last layout.
  Vec2 ParentSize() const { return parentSize_; }

  void SetAnchors(Vec2 min, Vec2 max);
  // Fills the parent, inset by `inset` on every side.
  void Stretch(float inset = 0);
  // Sets the size whatever the anchors, as seen in the parent at the last layout.
  void SetSize(Vec2 size);
  // Moves the pivot; the rectangle moves with it, as it does in layout tools.
  void SetPivot(Vec2 p) { pivot = p; }
  // Corners in world space (screen pixels on screen canvases): bottom left, top left, top
  // right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  // The world corners' bounds on x and y.
  Rect WorldRect() const;

  // Layout step: places the object inside the parent rectangle (in the parent's own space).
  void Apply(const Rect& parent);
  // Layout step for a canvas that decides its own rectangle.
  void ApplyFixed(Vec2 size);

 private:
  void Place(Vec2 position);

  Rect rect_{Vec2(-50), Vec2(50)};
  Vec2 parentSize_{0};
  Vec2 written_{0};
  bool hasWritten_ = false;

  BOOST_DESCRIBE_CLASS(RectTransform, (Component), (anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta),
                       (), ())
};

}  // namespace engine::ui
