#pragma once
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct NavGraphSpec;

// One built navigation mesh and its queries. Engine-internal: agents and Navigation use it.
// Every graph searches with the one query Navigation owns: its node pools are the bulk of a
// small graph, and a new region's graph would otherwise bring another set.
class NavGraph {
 public:
  explicit NavGraph(dtNavMeshQuery& query);
  ~NavGraph();
  NavGraph(const NavGraph&) = delete;
  NavGraph& operator=(const NavGraph&) = delete;

  // Recast over world-space triangles (three corners each, wound outwards); false when nothing
  // walkable came out.
  bool Build(const NavGraphSpec& spec, const std::vector<Vec3>& corners);
  bool Ready() const { return ready_; }
  // Rises with every build, so holders of polygon references know to find them again.
  uint32_t Version() const { return version_; }

  // The nearest polygon within a couple of metres and the point on it; 0 when none.
  dtPolyRef Nearest(Vec3 point, Vec3& onMesh) const;
  // Polygons from start to end (or to the reachable one nearest it); `end` moves onto the last.
  std::vector<dtPolyRef> Corridor(dtPolyRef start, Vec3 startPoint, dtPolyRef goal, Vec3& end) const;
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

  // The shared query, set to this graph's mesh.
  dtNavMeshQuery& Query() const;
  const dtQueryFilter& Filter() const { return filter_; }

 private:
  struct MeshFree {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
  };
  std::unique_ptr<dtNavMesh, MeshFree> mesh_;
  dtNavMeshQuery* query_;
  bool ready_ = false;
  dtQueryFilter filter_;
  uint32_t version_ = 0;
};

}  // namespace engine
