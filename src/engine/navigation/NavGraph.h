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
class NavGraph {
 public:
  NavGraph();
  ~NavGraph();
  NavGraph(const NavGraph&) = delete;
  NavGraph& operator=(const NavGraph&) = delete;

  // Recast over world-space triangles (three corners each, wound outwards); false when nothing
  // walkable came out.
  bool Build(const NavGraphSpec& spec, const std::vector<Vec3>& corners);
  bool Ready() const { return query_ != nullptr; }
  // Rises with every build, so holders of polygon references know to find them again.
  uint32_t Version() const { return version_; }

  // The nearest polygon within a couple of metres and the point on it; 0 when none.
  dtPolyRef Nearest(Vec3 point, Vec3& onMesh) const;
  // Polygons from start to end (or to the reachable one nearest it); `end` moves onto the last.
  std::vector<dtPolyRef> Corridor(dtPolyRef start, Vec3 startPoint, dtPolyRef goal, Vec3& end) const;
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

  dtNavMeshQuery& Query() const { return *query_; }
  const dtQueryFilter& Filter() const { return filter_; }

 private:
  struct MeshFree {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
  };
  struct QueryFree {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
  };
  std::unique_ptr<dtNavMesh, MeshFree> mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryFree> query_;
  dtQueryFilter filter_;
  uint32_t version_ = 0;
};

}  // namespace engine
