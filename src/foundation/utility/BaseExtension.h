#pragma once
#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Random;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

// An enumeration gives members a description text (a resource or clip name) by declaring,
// beside it, `std::optional<std::string_view> EnumDescription(E)`: nothing for members
// without one.
template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumDescription(e) } -> std::convertible_to<std::optional<std::string_view>>;
};

// Small tests and edits used all over the game.
//
// Missing means null: a null pointer, an empty handle, an empty optional. A scene object
// that is being destroyed still counts as present until it is deleted at the end of its
// frame; code that keeps one past that holds a Handle, which then reads null.
class BaseExtension {
 public:
  template <class T>
  static bool IsNull(const T* t) {
    return t == nullptr;
  }
  template <class T>
  static bool IsNull(const engine::Handle<T>& t) {
    return !t;
  }
  template <class T>
  static bool IsNull(const std::shared_ptr<T>& t) {
    return !t;
  }
  template <class T>
  static bool IsNull(const std::optional<T>& t) {
    return !t.has_value();
  }
  template <class T>
  static bool IsNotNull(const T& t) {
    return !IsNull(t);
  }

  // Texts: missing or of length 0 counts as empty.
  static bool IsNullOrEmpty(const char* text) { return !text || *text == '\0'; }
  static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
  static bool IsNullOrEmpty(const std::string& text) { return text.empty(); }
  static bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
  // Sequences: missing or without elements.
  template <class Sequence>
  static bool IsNullOrEmpty(const Sequence* sequence) {
    return !sequence || std::empty(*sequence);
  }
  template <class Sequence>
  static bool IsNullOrEmpty(const Sequence& sequence) {
    return std::empty(sequence);
  }
  template <class T>
  static bool IsNotNullOrEmpty(const T& value) {
    return !IsNullOrEmpty(value);
  }

  // The member's description when it has one, else its name; a value that names no member
  // gives its number.
  template <class E>
  requires std::is_enum_v<E>
  static std::string ToDescription(E value) {
    if constexpr (DescribedEnum<E>) {
      if (const std::optional<std::string_view> description = EnumDescription(value))
        return std::string(*description);
    }
    if constexpr (boost::describe::has_describe_enumerators<E>::value) {
      if (const char* name = boost::describe::enum_to_string(value, nullptr)) return name;
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
  }

  // Drops the null elements in place, keeping the order of the others; no list, nothing.
  template <class T>
  static void RemoveAllNull(std::vector<T>* list) {
    if (!list) return;
    list->erase(std::remove_if(list->begin(), list->end(), [](const T& e) { return IsNull(e); }),
                list->end());
  }

  // Fisher-Yates from the last index down, with the run's random source.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (size_t i = list.size(); i-- > 0;) std::swap(list[i], list[RandomIndex(i + 1)]);
  }
  // A new list: uniformly chosen elements of a copy moved to the end one by one.
  template <class T>
  static std::vector<T> Shuffled(std::vector<T> list) {
    std::vector<T> result;
    result.reserve(list.size());
    while (!list.empty()) {
      const size_t pick = RandomIndex(list.size());
      result.push_back(std::move(list[pick]));
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return result;
  }
  // Removes the first occurrence, when there is one.
  template <class T, class U>
  static void TryRemove(std::vector<T>& list, const U& obj) {
    if (auto it = std::find(list.begin(), list.end(), obj); it != list.end()) list.erase(it);
  }

  // The entry becomes its old value (0 when absent) plus `addValue`.
  static void AddValue(std::map<std::string, int64_t>& dict, const std::string& key, int64_t addValue);
  static void AddValue(std::map<std::string, double>& dict, const std::string& key, double addValue);

  // `str` without a trailing `trimStr`, only when `trimStr` is strictly shorter than it.
  static std::string TrimEndStr(std::string_view str, std::string_view trimStr);

  // Sizes the rectangle start + (end - start) * t on both axes, t clamped to [0, 1].
  static void SetRectSize(engine::ui::RectTransform& rectTransform, float t, engine::Vec2 startValue,
                          engine::Vec2 endValue);

  // Gives the label the font of the current language; no label, nothing.
  static void AdjustLocalizableFont(engine::ui::Text* label);

 private:
  // Uniform in [0, count).
  static size_t RandomIndex(size_t count);
};
