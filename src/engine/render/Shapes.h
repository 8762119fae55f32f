#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshData.h"

// The solids models are made of, flat-shaded: each triangle has its own three vertices and
// its face normal. Winding: normalize(cross(b - a, c - a)) is the outward normal.
namespace engine::shapes {

// Centred box; `bevel` chamfers every edge and corner without changing the extents.
MeshData Box(Vec3 size, float bevel, uint32_t color);

// A solid of revolution around +y. Each profile point sits at `scale` times a corner's
// radius minus `inset`, at height `y`; a point with scale 0 lies on the axis. Corner i of
// `sides` sits at angle (i + 0.5) * 360 / sides from +z towards +x, so for an even count
// one flat face looks at +z and one at -z. `radii` gives each corner's radius (one per side).
struct ProfilePoint {
  float scale;
  float inset;
  float y;
};
MeshData Revolve(const std::vector<ProfilePoint>& profile, const std::vector<float>& radii, uint32_t color);

// Prism or cylinder standing on y = 0: outer radii at the bottom, `taper` times that at the
// top, edges chamfered by `bevel`.
MeshData Prism(const std::vector<float>& radii, float taper, float height, float bevel, uint32_t color);
// Cone standing on y = 0 with its tip at `height`.
MeshData Cone(const std::vector<float>& radii, float height, float bevel, uint32_t color);
// Lathe of (radius, y) points, bottom to top; open ends are capped.
MeshData Lathe(const std::vector<Vec2>& profile, int sides, uint32_t color);

// Faceted icosphere, 20 * 4^detail triangles. `jitter` moves each corner in or out by up to
// that fraction of the radius (the same corner moves the same way on every face, so no
// cracks open); `seed` picks another pattern.
MeshData Sphere(float radius, int detail, float jitter, uint32_t seed, uint32_t color);

}  // namespace engine::shapes
