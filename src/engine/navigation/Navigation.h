#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMatrix.h"

namespace engine {

class Context;
class NavGraph;
struct SharedNavQuery;
struct MeshData;

// More ground or obstacles for a graph than its colliders give.
struct NavMeshSource {
  std::shared_ptr<const MeshData> mesh;
  Mat4 transform{1};
};

// What a graph covers and for whom: its region, the static colliders (no Rigidbody, no
// trigger) on `layerMask` and `meshes` as ground and obstacles, and the walker's size.
struct NavGraphSpec {
  Vec3 min{-20, -10, -20};
  Vec3 max{20, 10, 20};
  uint32_t layerMask = kAllLayers;
  std::vector<NavMeshSource> meshes;
  float agentRadius = 0.4f;
  float agentHeight = 1.8f;
  float maxClimb = 0.4f;
  float maxSlope = 40;  // degrees
  float cellSize = 0.2f;
};

// Named navigation graphs on Recast and Detour. Building one takes tens of milliseconds, so a
// graph is built on its first use (or by Build, behind a loading screen), never all at launch.
class Navigation {
 public:
  explicit Navigation(Context& context);
  ~Navigation();
  Navigation(const Navigation&) = delete;
  Navigation& operator=(const Navigation&) = delete;

  void Define(const std::string& name, NavGraphSpec spec);
  bool Has(const std::string& name) const { return graphs_.count(name) > 0; }
  // Builds now, from the scenery as it stands; false when nothing walkable came out.
  bool Build(const std::string& name);
  // The scenery changed: the graph is built again on its next use.
  void Invalidate(const std::string& name);

  // Corners of the way from `from` to the reachable point nearest `to`, both ends included;
  // empty when either end is off the graph.
  std::vector<Vec3> FindPath(const std::string& name, Vec3 from, Vec3 to);
  // The nearest point of the graph within a couple of metres.
  std::optional<Vec3> ClosestPoint(const std::string& name, Vec3 point);

  // The graph, built if needed; null when unknown or empty.
  NavGraph* Graph(const std::string& name);

 private:
  struct Entry {
    NavGraphSpec spec;
    std::unique_ptr<NavGraph> graph;
    bool built = false;
  };
  std::vector<Vec3> CollectTriangles(const NavGraphSpec& spec) const;

  Context& context_;
  std::unique_ptr<SharedNavQuery> query_;
  std::map<std::string, Entry, std::less<>> graphs_;
};

}  // namespace engine
