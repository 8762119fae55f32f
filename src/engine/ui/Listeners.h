#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

// Callbacks of a widget event. A listener may add or remove listeners while they run;
// one removed meanwhile is not called.
template <class... Args>
class Listeners {
 public:
  int Add(std::function<void(Args...)> listener) {
    list_.emplace_back(++next_, std::move(listener));
    return next_;
  }
  void Remove(int id) {
    std::erase_if(list_, [id](const auto& entry) { return entry.first == id; });
  }
  void Clear() { list_.clear(); }
  size_t Count() const { return list_.size(); }
  void Invoke(Args... args) {
    const auto snapshot = list_;
    for (const auto& [id, listener] : snapshot)
      if (std::any_of(list_.begin(), list_.end(), [id = id](const auto& entry) { return entry.first == id; }))
        listener(args...);
  }

 private:
  std::vector<std::pair<int, std::function<void(Args...)>>> list_;
  int next_ = 0;
};

}  // namespace engine::ui
