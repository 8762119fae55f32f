#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

#include "foundation/utility/BaseExtension.h"

// A first-in first-out queue between threads: taking from an empty one waits for an item.
// Missing items (null pointers, empty optionals) are not queued.
template <class T>
class BlockingQueue {
 public:
  void Enqueue(T data) {
    if constexpr (requires { BaseExtension::IsNull(data); }) {
      if (BaseExtension::IsNull(data)) return;
    }
    {
      std::lock_guard lock(monitor_);
      queue_.push_back(std::move(data));
      ++count_;
    }
    available_.notify_one();
  }
  T Dequeue() {
    std::unique_lock lock(monitor_);
    available_.wait(lock, [this] { return count_ > 0; });
    --count_;
    T item = std::move(queue_.front());
    queue_.pop_front();
    return item;
  }
  int64_t Count() {
    std::lock_guard lock(monitor_);
    return static_cast<int64_t>(queue_.size());
  }
  void Clear() {
    std::lock_guard lock(monitor_);
    queue_.clear();
    count_ = 0;
  }

 private:
  std::mutex monitor_;
  std::condition_variable available_;
  std::deque<T> queue_;
  int64_t count_ = 0;
};
