#pragma once
#include <memory>
#include <vector>

// A row of cells addressed from a minimum index, which may be negative. The caller keeps
// the index within [minIndex, minIndex + capacity - 1]. Copies share the cells.
template <class T>
class OffsetArray {
 public:
  OffsetArray(int capacity, int minIndex)
      : offset_(-minIndex), array_(std::make_shared<std::vector<T>>(static_cast<size_t>(capacity))) {}

  T& operator[](int index) { return (*array_)[static_cast<size_t>(index + offset_)]; }
  const T& operator[](int index) const { return (*array_)[static_cast<size_t>(index + offset_)]; }

 private:
  int offset_;
  std::shared_ptr<std::vector<T>> array_;
};
