#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Binding.h"

namespace engine {

namespace detail {

// One handler of a signal; the signal's type fills in what it calls.
struct Slot {
  virtual ~Slot() = default;
  bool alive = true;
  Binding owner;
};

// The handlers of one signal. A raise walks the handlers present when it began; removals
// during a raise only mark the slot, and the list is compacted once no raise is running.
class SlotList {
 public:
  void Add(std::shared_ptr<Slot> slot);
  void Remove(Slot& slot);
  void Clear();
  size_t Count() const;

  template <class F, class KeepGoing>
  void ForEach(F&& call, KeepGoing&& keepGoing) {
    RaiseScope scope(*this);
    const size_t count = slots_.size();
    for (size_t i = 0; i < count && keepGoing(); ++i) {
      std::shared_ptr<Slot> slot = slots_[i];  // a handler may add slots and move the vector
      if (!slot->alive) continue;
      if (!slot->owner.Alive()) {
        Remove(*slot);
        continue;
      }
      call(*slot);
    }
  }

 private:
  class RaiseScope {
   public:
    explicit RaiseScope(SlotList& list) : list_(list) { ++list_.raising_; }
    ~RaiseScope();
    RaiseScope(const RaiseScope&) = delete;
    RaiseScope& operator=(const RaiseScope&) = delete;

   private:
    SlotList& list_;
  };
  void Compact();

  std::vector<std::shared_ptr<Slot>> slots_;
  int raising_ = 0;
  bool dirty_ = false;
};

}  // namespace detail

// Keeps one handler subscribed; disposing it, or destroying it, removes the handler. Safe to
// dispose after the signal itself is gone.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::SlotList> list, std::weak_ptr<detail::Slot> slot)
      : list_(std::move(list)), slot_(std::move(slot)) {}
  Subscription(Subscription&& other) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Dispose(); }

  void Dispose();
  bool Active() const;

 private:
  std::weak_ptr<detail::SlotList> list_;
  std::weak_ptr<detail::Slot> slot_;
};

}  // namespace engine
