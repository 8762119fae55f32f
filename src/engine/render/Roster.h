#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

// The live members of one kind that the renderer walks each frame, kept up to date by the
// members' enable and disable steps so that no frame has to search the world or allocate.
template <class T>
class Roster {
 public:
  void Add(T& item) {
    if (slots_.try_emplace(&item, items_.size()).second) items_.push_back(&item);
  }
  void Remove(T& item) {
    auto it = slots_.find(&item);
    if (it == slots_.end()) return;
    T* last = items_.back();
    items_[it->second] = last;
    slots_[last] = it->second;
    items_.pop_back();
    slots_.erase(&item);
  }
  const std::vector<T*>& Items() const { return items_; }

 private:
  std::vector<T*> items_;
  std::unordered_map<const T*, size_t> slots_;
};

}  // namespace engine
