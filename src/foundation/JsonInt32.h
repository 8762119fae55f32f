#pragma once
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

// The value when it is a JSON integer that fits in 32 bits; nothing for any other value.
template <class Json>
std::optional<int32_t> JsonInt32(const Json& value) {
  if (value.is_number_unsigned()) {
    if (value.template get<uint64_t>() > INT32_MAX) return std::nullopt;
  } else if (value.is_number_integer()) {
    const int64_t wide = value.template get<int64_t>();
    if (wide < INT32_MIN || wide > INT32_MAX) return std::nullopt;
  } else {
    return std::nullopt;
  }
  return value.template get<int32_t>();
}
