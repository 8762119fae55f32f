#pragma once
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace engine {

// dynamic_cast from a component to T, with the answer kept per concrete type. Lookups by type
// run every frame over every widget and creature; a failed dynamic_cast walks the class tree and
// compares type names, which made it the costliest thing a frame did.
template <class T>
T* ComponentCast(Component* component) {
  if constexpr (std::is_base_of_v<Component, T>) {
    if (!component) return nullptr;
    static thread_local std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(*component);
    auto it = known.find(type);
    if (it == known.end()) it = known.emplace(type, dynamic_cast<T*>(component) != nullptr).first;
    return it->second ? static_cast<T*>(component) : nullptr;
  } else {
    // Interfaces beside Component need the real cast.
    return dynamic_cast<T*>(component);
  }
}

}  // namespace engine
