#include "engine/ui/LayoutGroup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

BRISKTOR_COMPONENT(HorizontalLayout);
BRISKTOR_COMPONENT(VerticalLayout);

namespace {

std::vector<RectTransform*> Placed(const Object& o) {
  std::vector<RectTransform*> placed;
  for (Object* child : o.Children())
    if (child->ActiveSelf())
      if (RectTransform* rt = child->Get<RectTransform>()) placed.push_back(rt);
  return placed;
}

// A child's size when the group places it: its anchors are made a single point.
Vec2 PlacedSize(const RectTransform& rt) {
  return rt.sizeDelta;
}

}  // namespace

float LayoutGroup::ContentLength() const {
  const int axis = Horizontal() ? 0 : 1;
  const auto children = Placed(GetObject());
  float length = Horizontal() ? padding.x + padding.y : padding.z + padding.w;
  for (const RectTransform* rt : children) length += PlacedSize(*rt)[axis];
  if (!children.empty()) length += spacing * static_cast<float>(children.size() - 1);
  return length;
}

void LayoutGroup::Fit(RectTransform& self) const {
  if (!fitContent) return;
  const int axis = Horizontal() ? 0 : 1;
  self.sizeDelta[axis] =
      ContentLength() - (self.anchorMax[axis] - self.anchorMin[axis]) * self.ParentSize()[axis];
}

void LayoutGroup::Arrange(const RectTransform& self) const {
  const Rect area = self.LocalRect();
  const Vec2 align = AlignmentFraction(childAlignment);
  const int main = Horizontal() ? 0 : 1;
  const int cross = 1 - main;
  // Padding as low and high insets per axis: x (left, right), y (bottom, top).
  const Vec2 low(padding.x, padding.w), high(padding.y, padding.z);
  const float free = area.Size()[main] - ContentLength();
  // Rows run left to right; columns run top to bottom.
  float cursor = main == 0 ? area.min.x + low.x + free * align.x : area.max.y - high.y - free * (1 - align.y);
  for (RectTransform* rt : Placed(GetObject())) {
    const Vec2 size = PlacedSize(*rt);
    const float crossRoom = area.Size()[cross] - low[cross] - high[cross];
    const float crossStart = area.min[cross] + low[cross] + (crossRoom - size[cross]) * align[cross];
    Vec2 bottomLeft;
    bottomLeft[main] = main == 0 ? cursor : cursor - size[main];
    bottomLeft[cross] = crossStart;
    // Anchored at the group's bottom left corner.
    rt->anchorMin = rt->anchorMax = Vec2(0);
    rt->anchoredPosition = bottomLeft + rt->pivot * size - area.min;
    cursor += main == 0 ? size[main] + spacing : -(size[main] + spacing);
  }
}

}  // namespace engine::ui
