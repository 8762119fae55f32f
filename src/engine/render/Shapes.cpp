/*
 * Builds flat-shaded solids as triangle lists. Prism, Cone and Lathe only write a profile and hand
 * it to Revolve, while Box and Sphere place their points directly and let AddOutward settle the
 * winding about the origin. Every triangle ends in AddTriangle, which appends three fresh
 * vertices, so neighbouring faces share positions but never normals.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace engine::shapes {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// Adds a triangle with its own vertices and face normal; slivers are dropped.
void AddTriangle(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, uint32_t color) {
  // The cross product is twice the triangle's area long, so this drops areas below about 5e-8. It
  // also keeps normalize away from a zero vector and lets callers pass collapsed quads.
  const Vec3 cross = glm::cross(b - a, c - a);
  if (glm::dot(cross, cross) < 1e-14f) return;
  const Vec3 normal = glm::normalize(cross);
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({a, normal, color});
  mesh.vertices.push_back({b, normal, color});
  mesh.vertices.push_back({c, normal, color});
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

// For convex solids around `centre`: winds the triangle so its normal points away.
void AddOutward(MeshData& mesh, Vec3 centre, Vec3 a, Vec3 b, Vec3 c, uint32_t color) {
  // A negative dot product means the normal faces the centre; swapping two corners reverses it.
  if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.f - centre) < 0) std::swap(b, c);
  AddTriangle(mesh, a, b, c, color);
}

// The corners must run around the quad in order, in either direction, because it is split along
// q[0] to q[2].
void AddQuadOutward(MeshData& mesh, Vec3 centre, const std::array<Vec3, 4>& q, uint32_t color) {
  AddOutward(mesh, centre, q[0], q[1], q[2], color);
  AddOutward(mesh, centre, q[0], q[2], q[3], color);
}

// Sums the signed tetrahedra between the origin and each triangle. For a closed mesh the result is
// positive when wound outward and negative when wound inward.
float SignedVolume(const MeshData& mesh) {
  float volume = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[i]].position;
    const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
    const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
    volume += glm::dot(a, glm::cross(b, c));
  }
  return volume / 6;
}

void TurnInsideOut(MeshData& mesh) {
  // Winding and stored normals flip together; otherwise face culling and lighting would disagree
  // about the outside.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
  for (MeshData::Vertex& v : mesh.vertices) v.normal = -v.normal;
}

// Radii of 1 make a profile point's scale its actual radius. Fewer than three sides would enclose
// nothing, so three is the minimum.
std::vector<float> Regular(int sides) {
  return std::vector<float>(static_cast<size_t>(std::max(sides, 3)), 1.f);
}

// A value in [-1, 1] that depends only on the point (to a millimetre) and the seed.
float Noise(Vec3 p, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u;
  for (float c : {p.x, p.y, p.z}) {
    h ^= static_cast<uint32_t>(static_cast<int32_t>(std::lround(c * 1000)));
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
  }
  // The low 16 bits span 0 to 65535, so 0 maps to -1 and 65535 to 1.
  return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.f;
}

}  // namespace

MeshData Box(Vec3 size, float bevel, uint32_t color) {
  // Negative sizes count by magnitude, and the bevel stops at the smallest half extent. Size (2,
  // 4, 6) with bevel 3 gives h = (1, 2, 3), b = 1 and in = (0, 1, 2).
  const Vec3 h = glm::abs(size) / 2.f;
  const float b = std::clamp(bevel, 0.f, std::min({h.x, h.y, h.z}));
  const Vec3 in = h - Vec3(b);
  MeshData mesh;
  // Each axis: its flat face on both sides, then its four edges and (once) the corners.
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (float s : {-1.f, 1.f}) {
      std::array<Vec3, 4> face;
      for (int k = 0; k < 4; ++k) {
        face[k][axis] = s * h[axis];
        face[k][u] = (k == 1 || k == 2 ? 1 : -1) * in[u];
        face[k][v] = (k >= 2 ? 1 : -1) * in[v];
      }
      AddQuadOutward(mesh, Vec3(0), face, color);
    }
    if (b <= 0) continue;
    // Edges running along `axis`, between the faces of u and v.
    for (float su : {-1.f, 1.f})
      for (float sv : {-1.f, 1.f}) {
        std::array<Vec3, 4> edge;
        // Corners 0 and 1 lie on the rim of the v face, 2 and 3 on the rim of the u face, which
        // forms the sloped strip joining them.
        for (int k = 0; k < 4; ++k) {
          edge[k][axis] = (k == 1 || k == 2 ? 1 : -1) * in[axis];
          const bool onU = k >= 2;
          edge[k][u] = su * (onU ? h[u] : in[u]);
          edge[k][v] = sv * (onU ? in[v] : h[v]);
        }
        AddQuadOutward(mesh, Vec3(0), edge, color);
      }
  }
  if (b > 0)
    for (int corner = 0; corner < 8; ++corner) {
      // The three low bits choose the signs, so corner 5 is (1, -1, 1). The triangle takes one
      // point from each of the three faces meeting there.
      const Vec3 s(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
      const Vec3 c = s * in;
      AddOutward(mesh, Vec3(0), {s.x * h.x, c.y, c.z}, {c.x, s.y * h.y, c.z}, {c.x, c.y, s.z * h.z}, color);
    }
  return mesh;
}

MeshData Revolve(const std::vector<ProfilePoint>& profile, const std::vector<float>& radii, uint32_t color) {
  const size_t n = radii.size();
  // Wrapping i closes the ring. With four radii, corners 3 and 0 sit at 315 and 45 degrees, so the
  // side between them faces +z. The inset cannot push a radius below zero, and scale 0 ignores it.
  auto corner = [&](const ProfilePoint& p, size_t i) {
    const float angle = (static_cast<float>(i % n) + 0.5f) * kTwoPi / static_cast<float>(n);
    const float r = p.scale == 0 ? 0.f : std::max(0.f, p.scale * radii[i % n] - p.inset);
    return Vec3(r * std::sin(angle), p.y, r * std::cos(angle));
  };
  MeshData mesh;
  for (size_t k = 0; k + 1 < profile.size(); ++k)
    for (size_t i = 0; i < n; ++i) {
      // Where a ring lies on the axis, two corners of this quad coincide; AddTriangle drops the
      // collapsed half and a fan remains.
      const Vec3 a = corner(profile[k], i), b = corner(profile[k], i + 1);
      const Vec3 c = corner(profile[k + 1], i + 1), d = corner(profile[k + 1], i);
      AddTriangle(mesh, a, b, c, color);
      AddTriangle(mesh, a, c, d, color);
    }
  // Built outward for a profile that climbs; a profile that descends comes out inside out.
  if (SignedVolume(mesh) < 0) TurnInsideOut(mesh);
  return mesh;
}

MeshData Prism(const std::vector<float>& radii, float taper, float height, float bevel, uint32_t color) {
  // The bevel is held to half the height and half the smallest radius at the narrower end. Radius
  // 1, taper 0.5, height 2 and bevel 0.4 give b = 0.25; taper 0 gives no bevel.
  float b = std::clamp(bevel, 0.f, height / 2);
  for (float r : radii) b = std::min(b, r * std::min(1.f, taper) * 0.5f);
  // Starting and ending on the axis closes the bottom and the top.
  std::vector<ProfilePoint> profile{{0, 0, 0}};
  if (b > 0)
    profile.insert(profile.end(), {{1, b, 0}, {1, 0, b}, {taper, 0, height - b}, {taper, b, height}});
  else
    profile.insert(profile.end(), {{1, 0, 0}, {taper, 0, height}});
  profile.push_back({0, 0, height});
  return Revolve(profile, radii, color);
}

MeshData Cone(const std::vector<float>& radii, float height, float bevel, uint32_t color) {
  float b = std::clamp(bevel, 0.f, height / 2);
  for (float r : radii) b = std::min(b, r * 0.5f);
  std::vector<ProfilePoint> profile{{0, 0, 0}};
  // The chamfer's upper point stays on the cone's own slope: with height 2 and b = 0.5 its scale
  // is 0.75. A positive b implies a positive height, so the division is sound.
  if (b > 0)
    profile.insert(profile.end(), {{1, b, 0}, {1 - b / height, 0, b}});
  else
    profile.push_back({1, 0, 0});
  profile.push_back({0, 0, height});
  return Revolve(profile, radii, color);
}

MeshData Lathe(const std::vector<Vec2>& profile, int sides, uint32_t color) {
  std::vector<ProfilePoint> points;
  // An end away from the axis gets an extra axis point at the same height, which becomes a flat
  // cap; an end on the axis is already closed.
  if (!profile.empty() && profile.front().x > 0) points.push_back({0, 0, profile.front().y});
  for (Vec2 p : profile) points.push_back({p.x, 0, p.y});
  if (!profile.empty() && profile.back().x > 0) points.push_back({0, 0, profile.back().y});
  return Revolve(points, Regular(sides), color);
}

MeshData Sphere(float radius, int detail, float jitter, uint32_t seed, uint32_t color) {
  // The golden ratio places the twelve icosahedron corners, which are then scaled to unit length.
  const float t = (1 + std::sqrt(5.f)) / 2;
  std::vector<Vec3> points{{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                           {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  for (Vec3& p : points) p = glm::normalize(p);
  std::vector<std::array<uint32_t, 3>> faces{{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                             {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                             {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                             {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
  for (int level = 0; level < detail; ++level) {
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
    auto middle = [&](uint32_t a, uint32_t b) {
      // Sorting the two ends gives an edge the same key from both of its faces, so they share one
      // midpoint and later move together.
      const auto key = std::minmax(a, b);
      auto [it, added] = middles.try_emplace(key, static_cast<uint32_t>(points.size()));
      if (added) points.push_back(glm::normalize(points[a] + points[b]));
      return it->second;
    };
    std::vector<std::array<uint32_t, 3>> finer;
    for (auto [a, b, c] : faces) {
      const uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
      // Three corner triangles and the middle one replace each face: 20, then 80, then 320.
      finer.insert(finer.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
    }
    faces = std::move(finer);
  }
  // Displacement waits until subdivision is done, as midpoints are projected onto the unit sphere.
  // Noise sees the unit point, so the pattern does not depend on the radius; radius 2 with jitter
  // 0.1 stays within 1.8 to 2.2.
  for (Vec3& p : points) p *= radius * (1 + jitter * Noise(p, seed));
  MeshData mesh;
  for (auto [a, b, c] : faces) AddOutward(mesh, Vec3(0), points[a], points[b], points[c], color);
  return mesh;
}

}  // namespace engine::shapes
