#pragma once
#include <cstdint>
#include <utility>

#include "engine/core/Signal.h"

namespace engine {

// A value that tells its subscribers when it changes. Subscribe calls the handler at once
// with the current value, then on every change, so a label bound to it is never stale.
// A handler that sets the value again ends the older notification: the others hear only the
// newest value.
template <class T>
class Reactive {
 public:
  Reactive() = default;
  explicit Reactive(T value) : value_(std::move(value)) {}

  const T& Get() const { return value_; }
  void Set(T value) {
    if (value_ == value) return;
    value_ = std::move(value);
    const uint64_t version = ++version_;
    const T current = value_;
    changed_.RaiseWhile([&] { return version_ == version; }, current);
  }
  Reactive& operator=(T value) {
    Set(std::move(value));
    return *this;
  }

  Subscription Subscribe(std::function<void(const T&)> handler) {
    handler(value_);
    return changed_.Subscribe(std::move(handler));
  }
  void Subscribe(Binding owner, std::function<void(const T&)> handler) {
    handler(value_);
    changed_.Subscribe(std::move(owner), std::move(handler));
  }
  // Changes only, without the call at subscription.
  Signal<const T&>& Changed() { return changed_; }

 private:
  T value_{};
  uint64_t version_ = 0;
  Signal<const T&> changed_;
};

}  // namespace engine
