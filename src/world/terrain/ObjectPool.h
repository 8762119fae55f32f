#pragma once
#include <deque>
#include <map>
#include <string>
#include <type_traits>

#include "engine/core/Handle.h"
#include "engine/scene/Object.h"

// First-in first-out queues of switched-off scene pieces, one queue per id. T is
// engine::Object or a component; an object destroyed while pooled is skipped.
template <class T>
class ObjectPool {
 public:
  // The oldest pooled piece of `id`, switched on; null when none is left.
  T* Take(const std::string& id) {
    std::deque<engine::Handle<T>>& queue = queues_[id];
    while (!queue.empty()) {
      T* item = queue.front().Get();
      queue.pop_front();
      if (!item) continue;
      ObjectOf(*item).SetActive(true);
      return item;
    }
    return nullptr;
  }

  // Switched off and queued last under `id`.
  void Give(const std::string& id, T& item) {
    queues_[id].emplace_back(&item);
    ObjectOf(item).SetActive(false);
  }

  size_t Count(const std::string& id) const {
    const auto it = queues_.find(id);
    return it == queues_.end() ? 0 : it->second.size();
  }

 private:
  static engine::Object& ObjectOf(T& item) {
    if constexpr (std::is_same_v<T, engine::Object>) {
      return item;
    } else {
      return item.GetObject();
    }
  }

  std::map<std::string, std::deque<engine::Handle<T>>> queues_;
};
