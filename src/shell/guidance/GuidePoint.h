#pragma once
#include <optional>
#include <utility>

#include "engine/core/Math.h"

// A place the guidance leads to and how high its marker floats above it (3 over a tree,
// 1.5 over a stone, 0 elsewhere).
using GuidePoint = std::pair<engine::Vec3, float>;
// Where a quest leads: its target, and the warp portal to take first when there is one.
using GuideTarget = std::pair<std::optional<GuidePoint>, std::optional<GuidePoint>>;
