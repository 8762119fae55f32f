#pragma once
#include <charconv>
#include <optional>
#include <string_view>

// The whole of `text` as a number, whatever the locale; none for empty text, a number out of
// range or anything left over.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
  return value;
}
