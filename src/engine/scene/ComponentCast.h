#pragma once
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

namespace detail {

// Small answers (a yes or no, a few flags) by concrete class, in an open table of a few slots:
// looked up many times a frame, added to once per class.
class AnswersByType {
 public:
  // The answer; -1 when the class has not been asked about yet.
  int Find(const std::type_info* type) const {
    if (slots_.empty()) return -1;
    for (size_t i = Start(type);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i].type == type) return slots_[i].answer;
      if (!slots_[i].type) return -1;
    }
  }
  void Add(const std::type_info* type, uint8_t answer) {
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    size_t i = Start(type);
    while (slots_[i].type) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = {type, answer};
    ++count_;
  }

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    uint8_t answer = 0;
  };
  size_t Start(const std::type_info* type) const {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(type) >> 3) * 0x9E3779B97F4A7C15ull >> 40) &
           (slots_.size() - 1);
  }
  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    count_ = 0;
    for (const Slot& slot : old)
      if (slot.type) Add(slot.type, slot.answer);
  }
  std::vector<Slot> slots_;
  size_t count_ = 0;
};

}  // namespace detail

// dynamic_cast from a component to T, with the answer kept per concrete class. Lookups by type
// run every frame over every widget; a failed dynamic_cast walks the class tree and compares type
// names, which made it the costliest thing a frame did. The answers are facts of the program, the
// same for every run.
template <class T>
T* ComponentCast(Component* component) {
  if constexpr (std::is_base_of_v<Component, T>) {
    if (!component) return nullptr;
    static thread_local detail::AnswersByType known;
    const std::type_info* type = &typeid(*component);
    int yes = known.Find(type);
    if (yes < 0) {
      yes = dynamic_cast<T*>(component) != nullptr;
      known.Add(type, static_cast<uint8_t>(yes));
    }
    return yes ? static_cast<T*>(component) : nullptr;
  } else {
    // Interfaces beside Component need the real cast.
    return dynamic_cast<T*>(component);
  }
}

}  // namespace engine
