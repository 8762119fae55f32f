#pragma once
#include <functional>

#include "engine/assets/FieldReader.h"
#include "engine/render/Image.h"

namespace engine::ui {

// Paints a sprite from a recipe of shapes, so no picture files are needed:
//   {"size": [w, h], "layers": [{"shape": "roundRect", "rect": [x, y, w, h], "radius": r,
//     "color": "panel", "top": "panelLight", "outline": 6, "outlineColor": "outline",
//     "offset": [0, -8], "blur": 6, "cut": false}, ...]}
// Shapes: roundRect (rect, radius), circle (center, radius), ring (center, radius, width),
// star (center, points, radius, inner), polygon (points), line (points, width; a stroke
// with round ends), arc (center, radius, width, from, to: degrees). Any shape takes "round"
// to soften its corners. A recipe's own "outline" and "outlineColor" ring all its shapes
// together. Coordinates are in UI
// units from the bottom left; `scale` texels are painted per unit. "top" makes a vertical
// gradient, "outline" a band around the shape, "blur" a soft edge, "cut" erases.
class VectorArt {
 public:
  using ColorLookup = std::function<Vec4(const Json& value, const FieldContext& at)>;
  static engine::Image Draw(const Json& recipe, const ColorLookup& color, const FieldContext& at,
                            float scale);
};

}  // namespace engine::ui
