#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct MeshData;

// Surfaces of simple solids for navigation, as world-space triangles wound so that
// cross(b - a, c - a) points outwards.
void AddTriangle(std::vector<Vec3>& corners, Vec3 a, Vec3 b, Vec3 c, Vec3 outward);
// A box of half size `half` around the origin of `transform`.
void AppendBoxTriangles(std::vector<Vec3>& corners, const Mat4& transform, Vec3 half);
// An upright prism standing for a cylinder, capsule or sphere, centred on the origin of `transform`.
void AppendPrismTriangles(std::vector<Vec3>& corners, const Mat4& transform, float radius, float halfHeight);
// A mesh moved by `transform`, facing the way its vertex normals say.
void AppendMeshTriangles(std::vector<Vec3>& corners, const MeshData& mesh, const Mat4& transform);

}  // namespace engine
