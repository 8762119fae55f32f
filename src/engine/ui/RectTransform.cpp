/*
 * Computes an object's rectangle and position from its anchors, pivot and size. Apply does so
 * inside a parent, ApplyFixed for a canvas with its own size. Both record the position in
 * written_, which lets the next Apply tell an outside move from its own.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine::ui {

BRISKTOR_COMPONENT(RectTransform);

void RectTransform::OnCreate() {
  // Whatever position the object has now is what the anchored position stands for.
  written_ = Vec2(GetObject().LocalPosition());
  hasWritten_ = true;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
}

void RectTransform::Stretch(float inset) {
  anchorMin = Vec2(0);
  anchorMax = Vec2(1);
  anchoredPosition = Vec2(0);
  // The size is relative to the anchors' span: an inset of 10 in a parent 200 wide gives -20, so
  // 180.
  sizeDelta = Vec2(-2 * inset);
}

void RectTransform::SetSize(Vec2 size) {
  // Before the first layout the parent size is zero, so the size is stored unchanged.
  sizeDelta = size - (anchorMax - anchorMin) * parentSize_;
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const Object& o = GetObject();
  return {o.TransformPoint(Vec3(rect_.min, 0)), o.TransformPoint(Vec3(rect_.min.x, rect_.max.y, 0)),
          o.TransformPoint(Vec3(rect_.max, 0)), o.TransformPoint(Vec3(rect_.max.x, rect_.min.y, 0))};
}

Rect RectTransform::WorldRect() const {
  const auto corners = WorldCorners();
  // Starts from a real corner; starting from zero would pull the origin into the bounds.
  Rect r{Vec2(corners[0]), Vec2(corners[0])};
  for (const Vec3& c : corners) {
    r.min = glm::min(r.min, Vec2(c));
    r.max = glm::max(r.max, Vec2(c));
  }
  return r;
}

void RectTransform::Apply(const Rect& parent) {
  const Vec3 local = GetObject().LocalPosition();
  // Someone moved the object since the last layout: keep the move.
  if (hasWritten_ && Vec2(local) != written_) anchoredPosition += Vec2(local) - written_;
  parentSize_ = parent.Size();
  const Vec2 low = parent.At(anchorMin);
  const Vec2 high = parent.At(anchorMax);
  // Parent from 0 to 200, anchors 0 and 1, delta -20, pivot 0.5: size 180, rectangle -90 to 90,
  // position 100.
  const Vec2 size = high - low + sizeDelta;
  rect_ = {-pivot * size, (Vec2(1) - pivot) * size};
  Place(low + (high - low) * pivot + anchoredPosition);
}

void RectTransform::ApplyFixed(Vec2 size) {
  parentSize_ = size;
  rect_ = {-pivot * size, (Vec2(1) - pivot) * size};
  written_ = Vec2(GetObject().LocalPosition());
  hasWritten_ = true;
}

void RectTransform::Place(Vec2 position) {
  Object& o = GetObject();
  const Vec3 local = o.LocalPosition();
  if (Vec2(local) != position) o.SetLocalPosition(Vec3(position, local.z));
  written_ = position;
  hasWritten_ = true;
}

}  // namespace engine::ui
