#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"

namespace engine::ui {

class RectTransform;

// Places the active children with a RectTransform one after another, keeping their
// sizes: padding inside the edges, spacing between, the row or column aligned as a block.
// With fitContent the own rectangle takes the row's length.
class LayoutGroup : public Component {
 public:
  Vec4 padding{0};  // left, right, top, bottom
  float spacing = 0;
  Alignment childAlignment = Alignment::UpperLeft;
  bool fitContent = false;

  virtual bool Horizontal() const = 0;
  // Layout step, before the children are laid out: sizes itself if it fits its content.
  void Fit(RectTransform& self) const;
  // Layout step: positions the children in the laid-out own rectangle.
  void Arrange(const RectTransform& self) const;

 private:
  float ContentLength() const;

  BOOST_DESCRIBE_CLASS(LayoutGroup, (Component), (padding, spacing, childAlignment, fitContent), (), ())
};

class HorizontalLayout : public LayoutGroup {
 public:
  bool Horizontal() const override { return true; }
  BOOST_DESCRIBE_CLASS(HorizontalLayout, (LayoutGroup), (), (), ())
};

class VerticalLayout : public LayoutGroup {
 public:
  bool Horizontal() const override { return false; }
  BOOST_DESCRIBE_CLASS(VerticalLayout, (LayoutGroup), (), (), ())
};

}  // namespace engine::ui
