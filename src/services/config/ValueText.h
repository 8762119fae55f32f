#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Configuration values arrive as JSON of any type and are read through their text form, the
// way every reader of the backend's and the remote configuration's values expects it.

// Text as it is; booleans "True" and "False"; numbers with "." whatever the locale; objects
// and arrays as JSON text; nothing for null.
std::optional<std::string> ValueText(const nlohmann::ordered_json& value);
std::optional<std::string> ValueText(const nlohmann::json& value);

// The whole text, white space around it allowed, as a decimal number or a 32-bit integer.
std::optional<double> ParseDecimal(std::string_view text);
std::optional<int32_t> ParseInt32(std::string_view text);
