#pragma once
#include <functional>
#include <memory>

#include "engine/core/Subscription.h"

namespace engine {

// A list of handlers called in the order they subscribed. A raise calls the handlers that
// were subscribed when it began: one added during the raise waits for the next raise, and one
// removed during the raise is not called later in it. A handler may destroy the signal. Handlers
// bound to an owner end when it is destroyed and keep running while it is inactive.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  Subscription Subscribe(Handler handler) {
    auto slot = Add(std::move(handler), {});
    return Subscription(list_, slot);
  }
  // Subscribed for as long as `owner` lives; no token to keep.
  void Subscribe(Binding owner, Handler handler) { Add(std::move(handler), std::move(owner)); }

  void Raise(Args... args) {
    RaiseWhile([] { return true; }, args...);
  }
  // Stops before the next handler once `keepGoing` turns false.
  template <class KeepGoing>
  void RaiseWhile(KeepGoing&& keepGoing, Args... args) {
    std::shared_ptr<detail::SlotList> list = list_;  // the signal may die inside a handler
    list->ForEach([&](detail::Slot& slot) { static_cast<Typed&>(slot).handler(args...); }, keepGoing);
  }

  size_t HandlerCount() const { return list_->Count(); }
  void Clear() { list_->Clear(); }

 private:
  struct Typed : detail::Slot {
    Handler handler;
  };
  std::shared_ptr<detail::Slot> Add(Handler handler, Binding owner) {
    auto slot = std::make_shared<Typed>();
    slot->handler = std::move(handler);
    slot->owner = std::move(owner);
    list_->Add(slot);
    return slot;
  }

  std::shared_ptr<detail::SlotList> list_ = std::make_shared<detail::SlotList>();
};

}  // namespace engine
