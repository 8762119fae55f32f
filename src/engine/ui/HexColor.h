#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine::ui {

// "#rrggbb" or "#rrggbbaa" as a colour with channels 0 to 1; nothing for anything else.
std::optional<Vec4> ParseHexColor(std::string_view text);

}  // namespace engine::ui
