/*
 * Turns loose triangles into a Detour navigation mesh and answers searches on it. Build runs
 * Recast's stages in a fixed order, from heightfield through regions and contours to polygons, and
 * hands the result to Detour. For a path, Nearest turns each end into a polygon, Corridor joins
 * the two by a chain of polygons, and FindPath pulls that chain straight into corners. The
 * searches go through Query, which first attaches the shared query to this graph's mesh. Polygon
 * references last only until the next Build, which raises version_.
 */
#include "engine/navigation/NavGraph.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <RecastAlloc.h>
#include <sys/mman.h>

#include <cmath>
#include <cstdlib>

#include "engine/navigation/Navigation.h"

namespace engine {

namespace {

constexpr int kMaxPolygons = 512;
constexpr int kSearchNodes = 2048;
constexpr int kMaxCorners = 64;
constexpr unsigned short kWalkable = 1;
// How far from the mesh a point may be and still count as on it.
constexpr float kSearchExtents[3] = {2, 4, 2};

// The release function is a template argument, so the deleter has no state and needs no function
// pointer at run time.
template <class T, void (*Release)(T*)>
struct Freed {
  void operator()(T* p) const { Release(p); }
};
template <class T, void (*Release)(T*)>
using Owned = std::unique_ptr<T, Freed<T, Release>>;

// A build's working memory (the span pools above all: 32 kB each, megabytes in a large region) is
// mapped apart and unmapped when freed. From the heap it would lift the heap's top for every
// build, and the freed top stays with the process: the resident set grew with each new region.
constexpr size_t kMappedFrom = 16 * 1024;
constexpr size_t kHeader = 16;  // keeps the block aligned as malloc's are

void* BuildAlloc(size_t size, rcAllocHint) {
  const size_t total = size + kHeader;
  // The header holds the mapped length, or 0 for a block from malloc. A request for 100 bytes
  // makes 116 and comes from malloc; one for 32768 makes 32784 and is mapped, with 32784 in its
  // header.
  if (total < kMappedFrom) {
    auto* block = static_cast<unsigned char*>(std::malloc(total));
    if (!block) return nullptr;
    *reinterpret_cast<size_t*>(block) = 0;
    return block + kHeader;
  }
  void* mapped = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  auto* block = static_cast<unsigned char*>(mapped);
  *reinterpret_cast<size_t*>(block) = total;
  return block + kHeader;
}

void BuildFree(void* pointer) {
  if (!pointer) return;
  // Steps back to the header BuildAlloc wrote, which tells how the block was obtained and gives
  // munmap the length it needs.
  unsigned char* block = static_cast<unsigned char*>(pointer) - kHeader;
  const size_t mappedSize = *reinterpret_cast<size_t*>(block);
  if (mappedSize)
    munmap(block, mappedSize);
  else
    std::free(block);
}

// Recast's build settings in cells, from the walker's size in metres.
rcConfig ConfigFor(const NavGraphSpec& spec) {
  rcConfig c{};
  c.cs = spec.cellSize;
  c.ch = spec.cellSize * 0.5f;
  c.walkableSlopeAngle = spec.maxSlope;
  // Height and radius round up and climb rounds down, so the mesh doesn't promise more than the
  // walker can do. The default spec has cells 0.2 wide and 0.1 high and gives a height of 18, a
  // climb of 4 and a radius of 2; a radius of 0.5 would be 2.5 cells and become 3.
  c.walkableHeight = static_cast<int>(std::ceil(spec.agentHeight / c.ch));
  c.walkableClimb = static_cast<int>(std::floor(spec.maxClimb / c.ch));
  c.walkableRadius = static_cast<int>(std::ceil(spec.agentRadius / c.cs));
  // Twelve metres expressed in cells, 60 at the default cell size.
  c.maxEdgeLen = static_cast<int>(12 / c.cs);
  c.maxSimplificationError = 1.3f;
  // Areas are counted in cells: at a cell size of 0.2, 64 cells are 2.56 square metres. Isolated
  // regions below that are dropped, and regions below 400 cells are merged into neighbours where
  // possible.
  c.minRegionArea = 8 * 8;
  c.mergeRegionArea = 20 * 20;
  // Six is also the most vertices Detour accepts in a polygon.
  c.maxVertsPerPoly = 6;
  c.detailSampleDist = c.cs * 6;
  c.detailSampleMaxError = c.ch;
  for (int i = 0; i < 3; ++i) {
    c.bmin[i] = spec.min[i];
    c.bmax[i] = spec.max[i];
  }
  // The default region is 40 metres wide and deep, which makes a grid of 200 by 200 cells.
  rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
  return c;
}

}  // namespace

NavGraph::NavGraph(dtNavMeshQuery& query) : query_(&query) {
  // Searches see only polygons that carry this flag; Build puts it on the walkable ones.
  filter_.setIncludeFlags(kWalkable);
}

NavGraph::~NavGraph() = default;

bool NavGraph::Build(const NavGraphSpec& spec, const std::vector<Vec3>& corners) {
  // Cleared first so that each early return below leaves a graph that Nearest refuses to search.
  // The version rises even when the build fails, because the old mesh is gone either way.
  ready_ = false;
  mesh_.reset();
  ++version_;
  // Set before Recast's first allocation and never changed, so every block is freed as it came.
  static const bool hooked = (rcAllocSetCustom(BuildAlloc, BuildFree), true);
  (void)hooked;
  const rcConfig cfg = ConfigFor(spec);
  rcContext ctx(false);

  const int vertexCount = static_cast<int>(corners.size());
  const int triangleCount = vertexCount / 3;
  std::vector<float> vertices;
  vertices.reserve(corners.size() * 3);
  for (const Vec3& p : corners) vertices.insert(vertices.end(), {p.x, p.y, p.z});
  std::vector<int> triangles(static_cast<size_t>(triangleCount) * 3);
  // Corners aren't shared between triangles, so the indices simply count up: the second triangle
  // is 3, 4, 5.
  for (size_t i = 0; i < triangles.size(); ++i) triangles[i] = static_cast<int>(i);
  std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), 0);

  Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
  Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
  Owned<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
  Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return false;
  // Only triangles within the slope limit are marked. The steep ones keep area 0 but are still
  // rasterized, so they stand as obstacles.
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, vertices.data(), vertexCount, triangles.data(),
                          triangleCount, areas.data());
  if (!rcRasterizeTriangles(&ctx, vertices.data(), vertexCount, triangles.data(), areas.data(), triangleCount,
                            *solid, cfg.walkableClimb))
    return false;
  // The order matters: this filter makes low steps walkable again, and the two after it can still
  // take away ledges and places without headroom.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
  // Each stage reads what the one before it wrote, and || ends the chain at the first failure.
  // Erosion by the walker's radius comes before the regions are formed, so an agent treated as a
  // point on the mesh keeps its body clear of the walls.
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact) ||
      !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact) || !rcBuildDistanceField(&ctx, *compact) ||
      !rcBuildRegions(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) ||
      !rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
      !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polygons) ||
      !rcBuildPolyMeshDetail(&ctx, *polygons, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                             *detail))
    return false;
  if (polygons->npolys == 0) return false;
  // Recast leaves the flags at zero, and the filter would then reject every polygon.
  for (int i = 0; i < polygons->npolys; ++i)
    polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? kWalkable : 0;

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour takes the walker's size in world units, unlike the cell counts in cfg.
  params.walkableHeight = spec.agentHeight;
  params.walkableRadius = spec.agentRadius;
  params.walkableClimb = spec.maxClimb;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return false;
  mesh_.reset(dtAllocNavMesh());
  // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds; after a failure it still has
  // to be freed here.
  if (dtStatusFailed(mesh_->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    mesh_.reset();
    return false;
  }
  if (dtStatusFailed(query_->init(mesh_.get(), kSearchNodes))) return false;
  ready_ = true;
  return true;
}

// Fetch the query again after another graph may have searched, since that attaches it to the other
// mesh. The node count is the same for each graph, so Detour can clear its pools instead of
// allocating new ones.
dtNavMeshQuery& NavGraph::Query() const {
  // Another graph used the query last: searching this one starts from its own mesh.
  if (query_->getAttachedNavMesh() != mesh_.get()) query_->init(mesh_.get(), kSearchNodes);
  return *query_;
}

dtPolyRef NavGraph::Nearest(Vec3 point, Vec3& onMesh) const {
  if (!ready_) return 0;
  dtPolyRef ref = 0;
  float nearest[3];
  // The search succeeds with a reference of 0 when nothing lies within the extents, which reach 2
  // to each side and 4 up and down. onMesh is left untouched in that case.
  if (dtStatusFailed(Query().findNearestPoly(&point.x, kSearchExtents, &filter_, &ref, nearest))) return 0;
  if (ref) onMesh = {nearest[0], nearest[1], nearest[2]};
  return ref;
}

std::vector<dtPolyRef> NavGraph::Corridor(dtPolyRef start, Vec3 startPoint, dtPolyRef goal, Vec3& end) const {
  std::vector<dtPolyRef> polys(kMaxPolygons);
  int count = 0;
  // findPath also succeeds when the goal can't be reached and then returns the way to the polygon
  // closest to it, so success alone doesn't mean the last polygon is the goal.
  if (dtStatusFailed(Query().findPath(start, goal, &startPoint.x, &end.x, &filter_, polys.data(), &count,
                                      kMaxPolygons)) ||
      count == 0)
    return {};
  polys.resize(static_cast<size_t>(count));
  // A goal out of reach: head for the nearest point of the last polygon reached.
  if (polys.back() != goal) Query().closestPointOnPoly(polys.back(), &end.x, &end.x, nullptr);
  return polys;
}

std::vector<Vec3> NavGraph::FindPath(Vec3 from, Vec3 to) const {
  Vec3 start, end;
  const dtPolyRef startRef = Nearest(from, start);
  const dtPolyRef endRef = Nearest(to, end);
  if (!startRef || !endRef) return {};
  const std::vector<dtPolyRef> polys = Corridor(startRef, start, endRef, end);
  if (polys.empty()) return {};
  float points[kMaxCorners * 3];
  int count = 0;
  // Uses `end` as Corridor left it, so the last corner lies on the last polygon of the chain even
  // when the goal was out of reach.
  Query().findStraightPath(&start.x, &end.x, polys.data(), static_cast<int>(polys.size()), points, nullptr,
                           nullptr, &count, kMaxCorners);
  std::vector<Vec3> corners;
  for (int i = 0; i < count; ++i) corners.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
  return corners;
}

}  // namespace engine
