/*
 * Builds the island's meshes, split into square chunks: ground to draw, surface to stand on and
 * invisible walls. Each region is sampled on a grid of signed fields, zero or less on the inside;
 * every grid triangle is cut along the zero lines into grass and sand, and cliffs and walls are
 * hung where the region's field crosses zero. Ramps and the side rails of open crossings are added
 * afterwards. All of it goes through ChunkAt into one shared map, which Build empties into its
 * result at the end.
 */
#include "world/island/IslandMesher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/render/Palette.h"
#include "world/island/IslandShape.h"

using engine::MeshData;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kWallAbove = 3;     // invisible walls reach this far over the ground
constexpr float kSkyWallBelow = 3;  // and this far under an edge hanging in the sky
// Used for any colour name the palette lacks, so an unknown name still yields a mesh.
constexpr uint32_t kFallback = 0xff00ffffu;
constexpr int kPathSplits = 1;  // halvings of the grid along path edges

// Unsigned arithmetic wraps, so negative grid coordinates are fine and the same input gives the
// same value on every run. The salt keeps different uses at one node independent.
uint32_t Hash(int x, int z, int salt) {
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 19349663u ^
               static_cast<uint32_t>(salt) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

// Both ends can occur: the low 16 bits run from 0 to 65535, so a result of exactly 1 is possible
// and callers that pick an index must allow for it.
float Hash01(int x, int z, int salt) {
  return static_cast<float>(Hash(x, z, salt) & 0xffffu) / 65535.f;
}

// Smooth lattice noise in 0..1, for colour patches.
float ValueNoise(Vec2 p, int salt) {
  const Vec2 f = glm::floor(p);
  const Vec2 t = p - f;
  // The weight has zero slope at whole coordinates, so patches blend without creases across
  // lattice lines. One lattice square is one unit of p; callers divide by the patch size they
  // want.
  const Vec2 s = t * t * (3.f - 2.f * t);
  const int x = static_cast<int>(f.x), z = static_cast<int>(f.y);
  const float a = glm::mix(Hash01(x, z, salt), Hash01(x + 1, z, salt), s.x);
  const float b = glm::mix(Hash01(x, z + 1, salt), Hash01(x + 1, z + 1, salt), s.x);
  return glm::mix(a, b, s.y);
}

// Scales the three low bytes and leaves the top one alone. The clamp keeps a bright channel from
// spilling into the next: 250 * 1.03 is 257.5 and becomes 255.
uint32_t Shade(uint32_t rgba, float factor) {
  uint32_t out = rgba & 0xff000000u;
  for (int c = 0; c < 3; ++c) {
    const float v = static_cast<float>((rgba >> (8 * c)) & 0xffu) * factor;
    out |= static_cast<uint32_t>(std::clamp(v, 0.f, 255.f)) << (8 * c);
  }
  return out;
}

// Callers need not care about winding: if the normal points away from `facing`, two corners are
// swapped. Only the sign of the dot product counts, so `facing` may have any length. Each triangle
// gets its own three vertices, which keeps the facets flat shaded.
void AddTriangle(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, uint32_t color, Vec3 facing) {
  Vec3 n = glm::cross(b - a, c - a);
  // Clipping can leave slivers or repeated corners; their normal has almost no length and could
  // not be normalized.
  if (glm::dot(n, n) < 1e-10f) return;
  if (glm::dot(n, facing) < 0) {
    std::swap(b, c);
    n = -n;
  }
  n = glm::normalize(n);
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  for (const Vec3& p : {a, b, c}) mesh.vertices.push_back({p, n, color});
  for (uint32_t k = 0; k < 3; ++k) mesh.indices.push_back(base + k);
}

// The corners must go round the quad in order, as it is split along a-c. They need not lie in one
// plane, since each half has its own normal.
void AddQuad(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, uint32_t color, Vec3 facing) {
  AddTriangle(mesh, a, b, c, color, facing);
  AddTriangle(mesh, a, c, d, color, facing);
}

// A corner of a piece being cut: where it is and the fields that cut it.
struct Corner {
  Vec2 p;
  // Zero or less on the region's land, above zero outside; `path` has the same sense for sand.
  float region;
  float path;
};
using Piece = std::vector<Corner>;

Corner Between(const Corner& a, const Corner& b, float fa, float fb) {
  // Needs fa and fb on different sides of zero, which also keeps the divisor from being zero. With
  // fa = -1 and fb = 3, t is 0.25. Both fields are blended along with the position, so the new
  // corner can be cut again by the other field.
  const float t = fa / (fa - fb);
  return {glm::mix(a.p, b.p, t), glm::mix(a.region, b.region, t), glm::mix(a.path, b.path, t)};
}

// Keeps the part of a convex piece where field(corner) * sign <= 0.
template <class Field>
Piece Clip(const Piece& in, Field field) {
  Piece out;
  for (size_t i = 0; i < in.size(); ++i) {
    const Corner& a = in[i];
    const Corner& b = in[(i + 1) % in.size()];
    const float fa = field(a), fb = field(b);
    if (fa <= 0) out.push_back(a);
    // A corner lying exactly on zero counts as kept and may be added a second time here;
    // AddTriangle drops the empty triangle that results.
    if ((fa <= 0) != (fb <= 0)) out.push_back(Between(a, b, fa, fb));
  }
  return out;
}

// Good for one Build, which moves the chunks out. The shape and palette are held by reference and
// must outlive it.
class Mesher {
 public:
  Mesher(const IslandShape& shape, const engine::Palette& palette) : shape_(shape), palette_(palette) {
    cell_ = shape.Data().cell;
  }

  std::vector<IslandChunk> Build() {
    const IslandData& data = shape_.Data();
    for (size_t r = 0; r < data.regions.size(); ++r) BuildRegion(r);
    for (const IslandShape::RampFrame& ramp : shape_.Ramps()) BuildRamp(ramp);
    for (const IslandData::Site& site : data.sites)
      if (site.span.x > 0 && !site.walled) CrossingRails(site);
    // The map is ordered by (x, z), so chunks come out in the same order for the same data. Chunks
    // with neither ground nor walls are left out.
    std::vector<IslandChunk> out;
    for (auto& [key, chunk] : chunks_)
      if (chunk.ground.TriangleCount() > 0 || chunk.walls.TriangleCount() > 0)
        out.push_back(std::move(chunk));
    return out;
  }

 private:
  uint32_t Color(const std::string& name) const { return palette_.Find(name).value_or(kFallback); }

  // Creates the chunk on first use. Rounding down, not towards zero, keeps negative positions
  // apart: with 32 m chunks, x = -1 falls in chunk -1 and x = 1 in chunk 0. Callers pass one point
  // for a whole piece, so a piece may hang over its chunk's border.
  IslandChunk& ChunkAt(Vec2 p) {
    const float size = cell_ * static_cast<float>(shape_.Data().chunkCells);
    const int x = static_cast<int>(std::floor(p.x / size)), z = static_cast<int>(std::floor(p.y / size));
    IslandChunk& chunk = chunks_[{x, z}];
    chunk.x = x;
    chunk.z = z;
    return chunk;
  }

  Vec2 Node(int i, int j) const { return {static_cast<float>(i) * cell_, static_cast<float>(j) * cell_}; }

  // The region's top is hidden where a later region covers a whole triangle.
  bool Covered(size_t region, const std::array<Vec2, 3>& tri) const {
    // One later region must hold all three corners, each by more than 0.05; a triangle covered
    // only by two regions together stays in the mesh.
    for (size_t later = region + 1; later < shape_.Data().regions.size(); ++later) {
      bool all = true;
      for (Vec2 p : tri) all = all && shape_.RegionField(later, p) < -0.05f;
      if (all) return true;
    }
    return false;
  }

  void BuildRegion(size_t r) {
    const IslandData& data = shape_.Data();
    const IslandData::Region& region = data.regions[r];
    // How deep inside the edge a cliff line can lie: the largest inset plus its jitter, and a cell
    // to spare.
    float reach = cell_;
    for (const IslandData::CliffBand& band : data.cliff)
      reach = std::max(reach, band.inset + band.jitter + cell_);
    Vec2 lo(1e9f), hi(-1e9f);
    for (Vec2 p : region.outline) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    // The grid is padded by a cell on each side so that the outline is always surrounded by nodes.
    // With cell 2 and an outline from x = 3 to 9, i runs from 0 to 6, which is 0 to 12 m.
    const int i0 = static_cast<int>(std::floor((lo.x - cell_) / cell_));
    const int i1 = static_cast<int>(std::ceil((hi.x + cell_) / cell_));
    const int j0 = static_cast<int>(std::floor((lo.y - cell_) / cell_));
    const int j1 = static_cast<int>(std::ceil((hi.y + cell_) / cell_));
    const int w = i1 - i0 + 1;
    // Each node is sampled once and shared by the triangles around it, so neighbours cut their
    // common edge at the same point.
    std::vector<Corner> nodes(static_cast<size_t>(w * (j1 - j0 + 1)));
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i) {
        const Vec2 p = Node(i, j);
        nodes[static_cast<size_t>((j - j0) * w + (i - i0))] = {p, shape_.RegionField(r, p),
                                                               shape_.PathField(p)};
      }
    auto at = [&](int i, int j) -> const Corner& {
      return nodes[static_cast<size_t>((j - j0) * w + (i - i0))];
    };
    for (int j = j0; j < j1; ++j)
      for (int i = i0; i < i1; ++i) {
        // Cells far inside have no edge to hang cliffs on; cells far outside have nothing.
        const float d = at(i, j).region;
        // Only the cell's first corner is tested, so the margin must cover the cell's diagonal:
        // 1.5 cells against about 1.42.
        if (d > reach + cell_ * 1.5f) continue;
        const std::array<std::array<std::pair<int, int>, 3>, 2> tris{
            {{{{i, j}, {i + 1, j}, {i + 1, j + 1}}}, {{{i, j}, {i + 1, j + 1}, {i, j + 1}}}}};
        for (const auto& tri : tris) {
          Piece piece;
          for (const auto& [ni, nj] : tri) piece.push_back(at(ni, nj));
          Top(r, piece);
          // The corners of `piece` and the node pairs in `tri` must stay in the same order,
          // because Cliffs looks up the jitter of corner k by node k.
          if (d > -reach - cell_ * 1.5f) Cliffs(r, piece, tri);
        }
      }
  }

  // Near a path the grid is split finer, so the sand's edge follows the path and not the grid.
  void Top(size_t r, const Piece& tri, int depth = 0) {
    float near = std::abs(tri[0].path);
    bool crossed = false;
    for (const Corner& c : tri) {
      near = std::min(near, std::abs(c.path));
      crossed = crossed || (c.path <= 0) != (tri[0].path <= 0);
    }
    const float reach = cell_ / static_cast<float>(1 << depth);
    // Splits where the path's edge passes through or close by. With cell 2 the first pass splits
    // when a corner is within 1.4 of the edge; kPathSplits ends the recursion.
    if (depth < kPathSplits && (crossed || near < reach * 0.7f)) {
      auto mid = [&](const Corner& a, const Corner& b) {
        const Vec2 p = (a.p + b.p) * 0.5f;
        // The fields are sampled afresh at the midpoint; blending the corners' values would give
        // the same straight cut as before.
        return Corner{p, shape_.RegionField(r, p), shape_.PathField(p)};
      };
      const Corner ab = mid(tri[0], tri[1]), bc = mid(tri[1], tri[2]), ca = mid(tri[2], tri[0]);
      for (const Piece& part :
           {Piece{tri[0], ab, ca}, Piece{ab, tri[1], bc}, Piece{ca, bc, tri[2]}, Piece{ab, bc, ca}})
        Top(r, part, depth + 1);
      return;
    }
    const Piece land = Clip(tri, [](const Corner& c) { return c.region; });
    if (land.size() < 3) return;
    if (Covered(r, {tri[0].p, tri[1].p, tri[2].p})) return;
    // Sand and grass are cut from the same land along the same zero line, so they meet without a
    // gap.
    const Piece sand = Clip(land, [](const Corner& c) { return c.path; });
    const Piece grass = Clip(land, [](const Corner& c) { return -c.path; });
    Emit(r, grass, false);
    Emit(r, sand, true);
  }

  void Emit(size_t r, const Piece& piece, bool sand) {
    if (piece.size() < 3) return;
    const IslandData::Region& region = shape_.Data().regions[r];
    Vec2 center(0);
    for (const Corner& c : piece) center += c.p;
    center /= static_cast<float>(piece.size());
    uint32_t color;
    if (sand) {
      color =
          Color(ValueNoise(center / 5.f, 7) < 0.55f ? shape_.Data().pathColor : shape_.Data().pathColorAlt);
    } else {
      const float n = ValueNoise(center / 11.f, static_cast<int>(r) + 1);
      // Noise of exactly 1 would index one past the end, hence the min: with 3 colours 0.5 picks
      // index 1, and 1 gives 3, held to 2. The region must have at least one colour.
      const size_t k = std::min(region.colors.size() - 1,
                                static_cast<size_t>(n * static_cast<float>(region.colors.size())));
      color = Color(region.colors[k]);
    }
    // Facets shade by the grid cell and its half, however finely the cell was split.
    const Vec2 g = center / cell_;
    // The same diagonal that BuildRegion splits cells along: a larger x fraction means the first
    // triangle. The shade then varies between 0.96 and 1.04.
    const int half = (g.x - std::floor(g.x)) > (g.y - std::floor(g.y)) ? 1 : 0;
    color = Shade(color, 0.96f + 0.08f * Hash01(static_cast<int>(std::floor(g.x)),
                                                static_cast<int>(std::floor(g.y)), 3 + half));
    IslandChunk& chunk = ChunkAt(center);
    auto lift = [&](const Corner& c) { return Vec3(c.p.x, shape_.RegionHeight(r, c.p), c.p.y); };
    const Vec3 first = lift(piece[0]);
    // A fan from the first corner is enough because a triangle cut by straight lines stays convex.
    for (size_t k = 1; k + 1 < piece.size(); ++k) {
      const Vec3 b = lift(piece[k]), c = lift(piece[k + 1]);
      AddTriangle(chunk.ground, first, b, c, color, engine::kUp);
      AddTriangle(chunk.surface, first, b, c, color, engine::kUp);
    }
  }

  // Where a field crosses zero inside a triangle: the two points, and a corner outside.
  template <class Field>
  bool Crossing(const Piece& tri, Field field, Vec2& a, Vec2& b, Vec2& outside) const {
    std::vector<Vec2> found;
    bool any = false;
    for (size_t k = 0; k < 3; ++k) {
      const Corner& p = tri[k];
      const Corner& q = tri[(k + 1) % 3];
      // The corner's index is passed along because the cliff field adds a jitter that belongs to
      // the grid node, not to the corner's own values.
      const float fp = field(p, k), fq = field(q, (k + 1) % 3);
      if (fp > 0) {
        outside = p.p;
        any = true;
      }
      if ((fp > 0) != (fq > 0)) found.push_back(glm::mix(p.p, q.p, fp / (fp - fq)));
    }
    // A triangle wholly on one side has no crossing. Very short ones are refused too, since they
    // give no usable quad.
    if (!any || found.size() != 2) return false;
    a = found[0];
    b = found[1];
    return glm::distance(a, b) > 1e-4f;
  }

  void Cliffs(size_t r, const Piece& tri, const std::array<std::pair<int, int>, 3>& nodes) {
    const IslandData& data = shape_.Data();
    const IslandData::Region& region = data.regions[r];
    for (size_t b = 0; b < data.cliff.size(); ++b) {
      const IslandData::CliffBand& band = data.cliff[b];
      auto field = [&](const Corner& c, size_t k) {
        // Hashed from the node and the band, so triangles sharing a node move their cliff line
        // alike and the cliff stays closed. It ranges from -jitter to +jitter. A positive sum
        // shifts the zero line inwards: an inset of 1 puts it where the region's field is -1.
        const float jitter =
            band.jitter * (2 * Hash01(nodes[k].first, nodes[k].second, static_cast<int>(b) + 11) - 1);
        return c.region + band.inset + jitter;
      };
      Vec2 a(0), e(0), out(0);
      if (!Crossing(tri, field, a, e, out)) continue;
      const float ha = shape_.RegionHeight(r, a), he = shape_.RegionHeight(r, e);
      float top = band.top, bottom = band.bottom;
      if (region.base) {
        // The cliff is cut off 0.3 m below the base, so its foot is sunk in the lower land. For
        // land at 6 on a base of 2 the depth is 4: a band from 3 to 7 ends at 4.3, and one
        // starting at 4 is dropped.
        const float depth = std::min(ha, he) - *region.base;
        if (top >= depth) continue;
        bottom = std::min(bottom, depth + 0.3f);
      }
      const Vec2 mid = (a + e) * 0.5f;
      const Vec3 facing(out.x - mid.x, 0, out.y - mid.y);
      const uint32_t color =
          Shade(Color(band.color), 0.94f + 0.1f * Hash01(nodes[0].first, nodes[0].second, 5));
      IslandChunk& chunk = ChunkAt(mid);
      AddQuad(chunk.ground, {a.x, ha - top, a.y}, {e.x, he - top, e.y}, {e.x, he - bottom, e.y},
              {a.x, ha - bottom, a.y}, color, facing);
      // Walls follow the first band's line only, which gives one wall along an edge however many
      // bands it has.
      if (b == 0) Wall(r, a, e, ha, he, facing);
    }
  }

  // True where an edge may be walked over and gets no wall: on a ramp, at a crossing that is not
  // walled, or where the ground just beyond is nearly level.
  bool Open(Vec2 mid, Vec2 outward, float height) const {
    for (const IslandShape::RampFrame& ramp : shape_.Ramps())
      if (ramp.Contains(mid, 0.4f)) return true;
    for (const IslandData::Site& site : shape_.Data().sites) {
      if (site.span.x <= 0 || site.walled) continue;
      const float yaw = glm::radians(site.yaw);
      const Vec2 along(std::sin(yaw), std::cos(yaw)), side(along.y, -along.x);
      const Vec2 d = mid - site.position;
      // The extra metre at each end matches the length of the rails in CrossingRails, so the
      // opening and the rails join up.
      if (std::abs(glm::dot(d, along)) <= site.span.x / 2 + 1 &&
          std::abs(glm::dot(d, side)) <= site.span.y / 2)
        return true;
    }
    // No ground beyond means a wall. From an edge at 10, ground at 10.3 is open, while 9.2 or 10.8
    // is walled.
    const auto beyond = shape_.GroundHeight(mid + outward * 0.6f);
    return beyond && std::abs(*beyond - height) < 0.5f;
  }

  void Wall(size_t r, Vec2 a, Vec2 e, float ha, float he, Vec3 facing) {
    // A piece of edge that reaches past the side of a bridge's deck keeps its wall there, or
    // one could step off beside the rail.
    for (const IslandData::Site& site : shape_.Data().sites) {
      if (site.span.x <= 0 || site.walled) continue;
      const float yaw = glm::radians(site.yaw);
      const Vec2 along(std::sin(yaw), std::cos(yaw)), side(along.y, -along.x);
      if (std::abs(glm::dot((a + e) * 0.5f - site.position, along)) > site.span.x / 2 + 1) continue;
      const float sa = glm::dot(a - site.position, side), se = glm::dot(e - site.position, side);
      const float half = site.span.y / 2;
      // An edge running along the corridor has no side to be cut at, and its near-zero difference
      // would be the divisor of t below. One wholly within the deck's width needs no cut either.
      if (std::abs(se - sa) < 1e-4f ||
          (std::max(sa, se) <= half + 1e-3f && std::min(sa, se) >= -half - 1e-3f))
        continue;
      if (std::max(sa, se) <= -half + 1e-3f || std::min(sa, se) >= half - 1e-3f) continue;
      for (const float edge : {-half, half}) {
        // The 1 mm tolerance stops the recursion: a piece that already ends on this side is not
        // cut there again.
        if (std::min(sa, se) > edge - 1e-3f || std::max(sa, se) < edge + 1e-3f) continue;
        // With a half width of 2 and an edge from 1 to 5, t is 0.25: the part from 1 to 2 is left
        // to Open, the part from 2 to 5 keeps its wall. An edge from -3 to 3 is cut at -2 first
        // and at 2 in the second call.
        const float t = (edge - sa) / (se - sa);
        const Vec2 cut = glm::mix(a, e, t);
        const float hc = glm::mix(ha, he, t);
        Wall(r, a, cut, ha, hc, facing);
        Wall(r, cut, e, hc, he, facing);
        return;
      }
    }
    const Vec2 mid = (a + e) * 0.5f;
    const Vec2 outward = engine::SafeNormalize(Vec2(facing.x, facing.z));
    if (Open(mid, outward, (ha + he) * 0.5f)) return;
    const auto& base = shape_.Data().regions[r].base;
    // Walls on a base start half a metre under it, so there is no gap at the foot.
    const float low = base ? *base - 0.5f : std::min(ha, he) - kSkyWallBelow;
    IslandChunk& chunk = ChunkAt(mid);
    AddQuad(chunk.walls, {a.x, low, a.y}, {e.x, low, e.y}, {e.x, he + kWallAbove, e.y},
            {a.x, ha + kWallAbove, a.y}, 0, facing);
  }

  // A crossing's corridor is walled along both sides, so a bridge once built is walked
  // end to end and never stepped off.
  void CrossingRails(const IslandData::Site& site) {
    const float yaw = glm::radians(site.yaw), y = shape_.SitePosition(site).y;
    // `along` is half the corridor plus a metre, so a span of 10 gives rails 12 m long. `side`
    // inherits that length and is normalized before the half width is applied.
    const Vec2 along = Vec2(std::sin(yaw), std::cos(yaw)) * (site.span.x / 2 + 1), side(along.y, -along.x);
    const Vec2 half = engine::SafeNormalize(side) * (site.span.y / 2);
    IslandChunk& chunk = ChunkAt(site.position);
    for (float s : {-1.f, 1.f}) {
      const Vec2 a = site.position - along + half * s, b = site.position + along + half * s;
      // The rails face inwards, towards whoever is on the bridge.
      const Vec3 facing(-half.x * s, 0, -half.y * s);
      AddQuad(chunk.walls, {a.x, y - kSkyWallBelow, a.y}, {b.x, y - kSkyWallBelow, b.y},
              {b.x, y + kWallAbove, b.y}, {a.x, y + kWallAbove, a.y}, 0, facing);
    }
  }

  void BuildRamp(const IslandShape::RampFrame& ramp) {
    const IslandData& data = shape_.Data();
    IslandChunk& chunk = ChunkAt(ramp.low);
    const uint32_t top = Color(data.rampColor),
                   side = Color(data.cliff.empty() ? data.rampColor : data.cliff[0].color);
    const float total = ramp.length + IslandShape::kLanding;
    // Steps are at most 2 m long and there are at least two: a total of 9 gives 5 steps of 1.8 m.
    const int steps = std::max(2, static_cast<int>(std::ceil(total / 2)));
    const float half = ramp.width / 2;
    // The sides reach 0.4 m under the lower ground, so no gap shows at their foot.
    const float floor = ramp.lowHeight - 0.4f;
    auto point = [&](float t, float s, float y) {
      const Vec2 p = ramp.low + ramp.along * t + ramp.side * s;
      return Vec3(p.x, y, p.y);
    };
    const Vec3 right(ramp.side.x, 0, ramp.side.y);
    for (int k = 0; k < steps; ++k) {
      const float t0 = total * static_cast<float>(k) / static_cast<float>(steps);
      const float t1 = total * static_cast<float>(k + 1) / static_cast<float>(steps);
      const float y0 = ramp.HeightAt(t0), y1 = ramp.HeightAt(t1);
      const Vec3 a = point(t0, -half, y0), b = point(t0, half, y0), c = point(t1, half, y1),
                 d = point(t1, -half, y1);
      const uint32_t shade = Shade(top, k % 2 ? 0.97f : 1.03f);
      // The landing lies just over the higher ground: felt, not drawn.
      if (t0 < ramp.length) AddQuad(chunk.ground, a, b, c, d, shade, engine::kUp);
      AddQuad(chunk.surface, a, b, c, d, shade, engine::kUp);
      // Sides and walls face outwards. The walls end with the step that reaches the landing, so
      // one can leave the ramp onto the higher ground.
      for (float s : {-half, half}) {
        const Vec3 facing = right * (s > 0 ? 1.f : -1.f);
        const Vec3 p0 = point(t0, s, y0), p1 = point(t1, s, y1);
        const Vec3 q0 = point(t0, s, floor), q1 = point(t1, s, floor);
        if (t0 < ramp.length) AddQuad(chunk.ground, p0, p1, q1, q0, side, facing);
        AddQuad(chunk.surface, p0, p1, q1, q0, side, facing);
        if (t0 < ramp.length)
          AddQuad(chunk.walls, q0, q1, point(t1, s, y1 + kWallAbove), point(t0, s, y0 + kWallAbove), 0,
                  facing);
      }
    }
  }

  const IslandShape& shape_;
  const engine::Palette& palette_;
  float cell_ = 2;
  // Adding a chunk to a map leaves references to the others valid, so a reference from ChunkAt may
  // be held while more are made.
  std::map<std::pair<int, int>, IslandChunk> chunks_;
};

}  // namespace

// Each call uses a fresh Mesher, so nothing carries over from one build to the next.
std::vector<IslandChunk> BuildIslandChunks(const IslandShape& shape, const engine::Palette& palette) {
  return Mesher(shape, palette).Build();
}
