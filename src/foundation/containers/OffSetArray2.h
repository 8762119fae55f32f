#pragma once
#include <algorithm>
#include <memory>
#include <vector>

// A rectangle of cells addressed by coordinates that may be negative (ground cells, fog
// areas). Reads outside give T's default and writes outside are ignored. Copies share the
// cells; Clear empties only this copy's view.
template <class T>
class OffSetArray2 {
 public:
  OffSetArray2() = default;
  OffSetArray2(int minIndexX, int maxIndexX, int minIndexY, int maxIndexY)
      : xMin(minIndexX),
        xMax(maxIndexX),
        yMin(minIndexY),
        yMax(maxIndexY),
        offsetX_(-minIndexX),
        offsetY_(-minIndexY),
        length0_(std::max(0, maxIndexX - minIndexX + 1)),
        length1_(std::max(0, maxIndexY - minIndexY + 1)),
        array2_(
            std::make_shared<std::vector<T>>(static_cast<size_t>(length0_) * static_cast<size_t>(length1_))) {
  }

  T Get(int x, int y) const {
    const T* cell = Cell(x, y);
    return cell ? *cell : T{};
  }
  void Set(int x, int y, T value) {
    if (T* cell = Cell(x, y)) *cell = std::move(value);
  }
  void Clear() {
    array2_.reset();
    length0_ = 0;
    length1_ = 0;
  }

  // The bounds given at construction, inclusive; Clear keeps them.
  int xMin = 0;
  int xMax = -1;
  int yMin = 0;
  int yMax = -1;

 private:
  T* Cell(int x, int y) const {
    const int i = x + offsetX_;
    const int j = y + offsetY_;
    if (!array2_ || i < 0 || i >= length0_ || j < 0 || j >= length1_) return nullptr;
    return &(*array2_)[static_cast<size_t>(i) * static_cast<size_t>(length1_) + static_cast<size_t>(j)];
  }

  int offsetX_ = 0;
  int offsetY_ = 0;
  int length0_ = 0;
  int length1_ = 0;
  std::shared_ptr<std::vector<T>> array2_;
};
