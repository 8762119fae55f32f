#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine::ui {

// A vertical list of many items drawn with a few rows: rows that scroll out are bound to
// the items that scroll in. Dragging scrolls it, with inertia after release and a spring at
// the ends; the scroll position stays when the item count changes. Rows come from the
// template `rowTemplate` or a factory, and a binder fills a row for an item.
class ScrollList : public Selectable {
 public:
  float rowHeight = 120;
  float spacing = 12;
  float paddingTop = 0;
  float paddingBottom = 0;
  // Share of the speed kept after a second of coasting.
  float decelerationRate = 0.135f;
  std::string rowTemplate;

  using Factory = std::function<Object&(Object& content)>;
  using Binder = std::function<void(Object& row, int index)>;
  void SetRowFactory(Factory factory) { factory_ = std::move(factory); }
  void SetBinder(Binder binder);
  void SetItemCount(int count);
  int ItemCount() const { return count_; }

  // Distance scrolled from the top, in the list's units.
  float ScrollOffset() const { return offset_; }
  void SetScrollOffset(float offset);
  void ScrollToIndex(int index);
  float MaxOffset() const;
  // Binds every shown row again (the items changed).
  void Refresh();
  // The row showing an item, if it is in view.
  Object* RowFor(int index) const;
  size_t RowCount() const { return rows_.size(); }
  Object* Content() const { return content_.Get(); }

  bool HandlesDrag() const override { return true; }
  void OnCreate() override;
  void OnPointerDown(const PointerData& pointer) override;
  void OnBeginDrag(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void OnEndDrag(const PointerData& pointer) override;
  void OnLateUpdate(float dt) override;

 private:
  struct Row {
    Handle<Object> object;
    int index = -1;
  };
  float Step() const { return rowHeight + spacing; }
  float ViewHeight() const;
  void Coast(float dt);
  void Recycle();
  Object& MakeRow();
  void Place(Row& row);

  Handle<Object> content_;
  std::vector<Row> rows_;
  Factory factory_;
  Binder binder_;
  int count_ = 0;
  float offset_ = 0;
  float velocity_ = 0;
  float dragMoved_ = 0;  // since the last late update
  bool dragging_ = false;

  BOOST_DESCRIBE_CLASS(ScrollList, (Selectable),
                       (rowHeight, spacing, paddingTop, paddingBottom, decelerationRate, rowTemplate), (), ())
};

}  // namespace engine::ui
