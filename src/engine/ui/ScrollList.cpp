/*
 * Shows a long list through a small pool of row objects. Each change of offset or count ends in
 * Recycle, which moves the content, works out the items in view, frees the rows outside and binds
 * them to items that came in. Dragging writes the offset directly and gathers the movement; the
 * late update turns that into a velocity, which Coast uses up after release.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

BRISKTOR_COMPONENT(ScrollList);

namespace {
constexpr float kSpringRate = 12;  // per second, back into range after overscrolling
}

void ScrollList::OnCreate() {
  Object& self = GetObject();
  if (!self.Get<Mask>()) self.Add<Mask>();
  Object& content = self.CreateChild("Content");
  auto& rt = content.Add<RectTransform>();
  rt.SetAnchors({0, 1}, {1, 1});
  rt.pivot = {0.5f, 1};
  rt.sizeDelta = {0, 0};
  content_ = &content;
}

void ScrollList::SetBinder(Binder binder) {
  binder_ = std::move(binder);
  Refresh();
}

void ScrollList::SetItemCount(int count) {
  count_ = std::max(0, count);
  offset_ = std::clamp(offset_, 0.0f, MaxOffset());
  for (Row& row : rows_)
    if (row.index >= count_) row.index = -1;
  Recycle();
}

float ScrollList::ViewHeight() const {
  const RectTransform* rt = GetObject().Get<RectTransform>();
  return rt ? rt->Size().y : 0;
}

float ScrollList::MaxOffset() const {
  const float content = paddingTop + paddingBottom + count_ * rowHeight + std::max(0, count_ - 1) * spacing;
  return std::max(0.0f, content - ViewHeight());
}

void ScrollList::SetScrollOffset(float offset) {
  offset_ = std::clamp(offset, 0.0f, MaxOffset());
  velocity_ = 0;
  Recycle();
}

void ScrollList::ScrollToIndex(int index) {
  SetScrollOffset(paddingTop + index * Step());
}

// Shown rows are bound before Recycle, so the rows it brings in are not bound twice.
void ScrollList::Refresh() {
  for (Row& row : rows_)
    if (row.index >= 0 && row.object && binder_) binder_(*row.object, row.index);
  Recycle();
}

Object* ScrollList::RowFor(int index) const {
  for (const Row& row : rows_)
    if (row.index == index && row.object) return row.object.Get();
  return nullptr;
}

void ScrollList::OnPointerDown(const PointerData&) {
  velocity_ = 0;
}

void ScrollList::OnBeginDrag(const PointerData&) {
  dragging_ = true;
  velocity_ = 0;
  dragMoved_ = 0;
}

void ScrollList::OnDrag(const PointerData& pointer) {
  Vec2 now, before;
  UiSystem& ui = Ctx().GetUi();
  if (!ui.ScreenToLocal(GetObject(), pointer.position, now) ||
      !ui.ScreenToLocal(GetObject(), pointer.position - pointer.delta, before))
    return;
  // Local y grows upwards, so moving the finger up gives a positive step and scrolls further down
  // the list.
  float moved = now.y - before.y;
  // Past either end the list follows the finger only half way, like a stretched band.
  if (offset_ < 0 || offset_ > MaxOffset()) moved *= 0.5f;
  offset_ += moved;
  dragMoved_ += moved;
  Recycle();
}

void ScrollList::OnEndDrag(const PointerData&) {
  dragging_ = false;
}

void ScrollList::OnLateUpdate(float) {
  const float dt = Ctx().GetClock().RealDelta();
  if (dragging_) {
    // Each frame moves the speed 60% towards the latest one: from 0, 10 units in 0.02 s give 500 *
    // 0.6 = 300. Frames without movement count too, so holding still before release lets the speed
    // die down.
    if (dt > 0) velocity_ = glm::mix(velocity_, dragMoved_ / dt, 0.6f);
    dragMoved_ = 0;
  } else {
    Coast(dt);
  }
  Recycle();
}

void ScrollList::Coast(float dt) {
  if (dt <= 0) return;
  const float limit = std::clamp(offset_, 0.0f, MaxOffset());
  if (offset_ != limit) {
    velocity_ = 0;
    // The share of the overshoot that is kept depends on time, not on the number of frames: 1/60 s
    // keeps exp(-0.2), about 82%.
    offset_ = glm::mix(limit, offset_, std::exp(-kSpringRate * dt));
    if (std::abs(offset_ - limit) < 0.5f) offset_ = limit;
    return;
  }
  if (std::abs(velocity_) < 1) {
    velocity_ = 0;
    return;
  }
  // This step may pass an end; the spring above then takes over on the next call.
  offset_ += velocity_ * dt;
  velocity_ *= std::pow(decelerationRate, dt);
}

Object& ScrollList::MakeRow() {
  if (factory_) return factory_(*content_);
  return Ctx().GetAssets().Instantiate(rowTemplate, content_.Get());
}

void ScrollList::Place(Row& row) {
  RectTransform* rt = row.object->Get<RectTransform>();
  if (!rt) rt = &row.object->Add<RectTransform>();
  rt->SetAnchors({0, 1}, {1, 1});
  rt->pivot = {0.5f, 1};
  rt->sizeDelta = {0, rowHeight};
  // Measured down from the content's top: with the default sizes, item 2 sits at -(0 + 2 * 132) =
  // -264.
  rt->anchoredPosition = {0, -(paddingTop + row.index * Step())};
}

void ScrollList::Recycle() {
  // Setters may run before OnCreate; their state is kept and a later call lays out the rows.
  if (!content_) return;
  RectTransform* contentRect = content_->Get<RectTransform>();
  contentRect->anchoredPosition = {0, offset_};
  contentRect->sizeDelta = {0, MaxOffset() + ViewHeight()};
  int first = 0, last = -1;
  if (count_ > 0 && Step() > 0) {
    // Rows partly in view count: step 132, offset 300 and view height 500 give items floor(2.27) =
    // 2 to floor(6.06) = 6.
    first = std::clamp(static_cast<int>(std::floor((offset_ - paddingTop) / Step())), 0, count_ - 1);
    last = std::clamp(static_cast<int>(std::floor((offset_ + ViewHeight() - paddingTop) / Step())), 0,
                      count_ - 1);
  }
  // Rows whose object is gone are dropped first, as the code below uses every row's object.
  std::erase_if(rows_, [](const Row& row) { return !row.object; });
  for (Row& row : rows_)
    if (row.index < first || row.index > last) row.index = -1;
  for (int index = first; index <= last; ++index) {
    if (RowFor(index)) continue;
    auto spare = std::find_if(rows_.begin(), rows_.end(), [](const Row& row) { return row.index < 0; });
    if (spare == rows_.end()) {
      rows_.push_back({&MakeRow(), -1});
      spare = rows_.end() - 1;
    }
    spare->index = index;
    Place(*spare);
    spare->object->SetActive(true);
    if (binder_) binder_(*spare->object, index);
  }
  // Spare rows are hidden, not destroyed, and wait for the next item to come in.
  for (Row& row : rows_)
    if (row.index < 0) row.object->SetActive(false);
}

}  // namespace engine::ui
