/*
 * Turns boxes, prisms and meshes into loose world-space triangles, three corners each, appended
 * after whatever the list already holds. The Append functions pass every corner through the
 * transform and hand it on to AddTriangle, which alone settles the winding. Corner order within a
 * face therefore only has to go round it, in either direction. Convex solids take the outward
 * direction from their middle, meshes from their vertex normals.
 */
#include "engine/physics/ShapeTriangles.h"

#include <array>
#include <cmath>

#include "engine/render/MeshData.h"

namespace engine {

namespace {

constexpr int kPrismSides = 8;

// Convex solids: a face points away from the middle of the solid.
void AddConvexFace(std::vector<Vec3>& corners, Vec3 a, Vec3 b, Vec3 c, Vec3 middle) {
  AddTriangle(corners, a, b, c, (a + b + c) / 3.0f - middle);
}

}  // namespace

void AddTriangle(std::vector<Vec3>& corners, Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
  // With a = (0,0,0), b = (1,0,0), c = (0,1,0) the cross product is (0,0,1); an outward of
  // (0,0,-1) gives -1, so b and c swap. The test sees transformed corners, so mirroring scales
  // come out right too.
  if (glm::dot(glm::cross(b - a, c - a), outward) < 0) std::swap(b, c);
  corners.insert(corners.end(), {a, b, c});
}

void AppendBoxTriangles(std::vector<Vec3>& corners, const Mat4& transform, Vec3 half) {
  std::array<Vec3, 8> p;
  for (int i = 0; i < 8; ++i) {
    // Each bit of i picks the sign on one axis: i = 5 is (+x, -y, +z).
    const Vec3 local((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
    p[static_cast<size_t>(i)] = Vec3(transform * Vec4(local, 1));
  }
  const Vec3 middle(transform[3]);
  // Each face by its four corner indices, in order around the face.
  constexpr int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                               {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (const auto& f : faces) {
    AddConvexFace(corners, p[f[0]], p[f[1]], p[f[2]], middle);
    AddConvexFace(corners, p[f[0]], p[f[2]], p[f[3]], middle);
  }
}

void AppendPrismTriangles(std::vector<Vec3>& corners, const Mat4& transform, float radius, float halfHeight) {
  const Vec3 middle(transform[3]);
  const Vec3 top(transform * Vec4(0, halfHeight, 0, 1));
  const Vec3 bottom(transform * Vec4(0, -halfHeight, 0, 1));
  auto rim = [&](int i, float y) {
    // Side 7 asks for i = 8, a full turn, which closes the ring on rim 0.
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / kPrismSides;
    return Vec3(transform * Vec4(radius * std::cos(angle), y, radius * std::sin(angle), 1));
  };
  for (int i = 0; i < kPrismSides; ++i) {
    const Vec3 a = rim(i, -halfHeight), b = rim(i + 1, -halfHeight);
    const Vec3 c = rim(i + 1, halfHeight), d = rim(i, halfHeight);
    AddConvexFace(corners, a, b, c, middle);
    AddConvexFace(corners, a, c, d, middle);
    AddConvexFace(corners, top, d, c, middle);
    AddConvexFace(corners, bottom, a, b, middle);
  }
}

void AppendMeshTriangles(std::vector<Vec3>& corners, const MeshData& mesh, const Mat4& transform) {
  const glm::mat3 turn(transform);
  // An incomplete triple at the end of the indices is dropped.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Vec3 p[3];
    Vec3 outward(0);
    for (size_t k = 0; k < 3; ++k) {
      const auto& v = mesh.vertices[mesh.indices[i + k]];
      p[k] = Vec3(transform * Vec4(v.position, 1));
      outward += turn * v.normal;
    }
    // Missing or cancelling normals give no side, so the triangle keeps its index order.
    if (glm::dot(outward, outward) < 1e-12f) outward = glm::cross(p[1] - p[0], p[2] - p[0]);
    AddTriangle(corners, p[0], p[1], p[2], outward);
  }
}

}  // namespace engine
