/*
 * Turns JSON values into text and text into numbers. The two ValueText overloads share one
 * template, as do the two parsers, so both JSON types and both number types follow the same rules.
 */
#include "services/config/ValueText.h"

#include <charconv>

#include <fmt/format.h>

namespace {

template <class Json>
std::optional<std::string> TextOf(const Json& value) {
  if (value.is_null()) return std::nullopt;
  if (value.is_string()) return value.template get<std::string>();
  if (value.is_boolean()) return std::string(value.template get<bool>() ? "True" : "False");
  // Asked before is_number_integer(), which is also true for unsigned values: read as int64_t,
  // 18446744073709551615 would come out as -1.
  if (value.is_number_unsigned()) return std::to_string(value.template get<uint64_t>());
  if (value.is_number_integer()) return std::to_string(value.template get<int64_t>());
  if (value.is_number_float()) return fmt::format("{}", value.template get<double>());
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  text = Trimmed(text);
  // std::from_chars accepts a leading minus but no leading plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Everything must be consumed: "12px" stops at "p" and gives nothing, as does "3000000000" for
  // int32_t, which is out of range.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> ValueText(const nlohmann::ordered_json& value) {
  return TextOf(value);
}

std::optional<std::string> ValueText(const nlohmann::json& value) {
  return TextOf(value);
}

std::optional<double> ParseDecimal(std::string_view text) {
  return ParseWhole<double>(text);
}

std::optional<int32_t> ParseInt32(std::string_view text) {
  return ParseWhole<int32_t>(text);
}
