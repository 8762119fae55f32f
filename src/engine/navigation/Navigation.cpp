/*
 * Keeps navigation graphs by name and builds each one when it is first needed. Define and
 * Invalidate only clear the entry's built flag; Graph sees that and calls Build, which gathers
 * triangles from the world and the spec's meshes. FindPath and ClosestPoint both go through Graph,
 * so they may trigger a build as well.
 */
#include "engine/navigation/Navigation.h"

#include "engine/Context.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavGraph.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ShapeTriangles.h"
#include "engine/render/MeshData.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

struct SharedNavQuery {
  SharedNavQuery() = default;
  // A copy would free the same query twice.
  SharedNavQuery(const SharedNavQuery&) = delete;
  SharedNavQuery& operator=(const SharedNavQuery&) = delete;
  ~SharedNavQuery() { dtFreeNavMeshQuery(query); }
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
};

Navigation::Navigation(Context& context) : context_(context), query_(std::make_unique<SharedNavQuery>()) {}
// Defined here, where SharedNavQuery and NavGraph are complete and can be deleted.
Navigation::~Navigation() = default;

void Navigation::Define(const std::string& name, NavGraphSpec spec) {
  Entry& entry = graphs_[name];
  entry.spec = std::move(spec);
  entry.built = false;
}

void Navigation::Invalidate(const std::string& name) {
  if (auto it = graphs_.find(name); it != graphs_.end()) it->second.built = false;
}

bool Navigation::Build(const std::string& name) {
  const auto it = graphs_.find(name);
  if (it == graphs_.end()) {
    LogError("no navigation graph is called \"{}\"", name);
    return false;
  }
  Entry& entry = it->second;
  // Set before the attempt, so a graph without walkable ground isn't built again on each request;
  // agents ask every fixed step. Define or Invalidate allows another try.
  entry.built = true;
  // The object is kept across builds, so pointers handed out by Graph stay valid and its version
  // keeps rising.
  if (!entry.graph) entry.graph = std::make_unique<NavGraph>(*query_->query);
  if (entry.graph->Build(entry.spec, CollectTriangles(entry.spec))) return true;
  LogWarning("navigation graph \"{}\" has no walkable ground", name);
  return false;
}

NavGraph* Navigation::Graph(const std::string& name) {
  const auto it = graphs_.find(name);
  if (it == graphs_.end()) return nullptr;
  if (!it->second.built) Build(name);
  NavGraph* graph = it->second.graph.get();
  return graph && graph->Ready() ? graph : nullptr;
}

std::vector<Vec3> Navigation::FindPath(const std::string& name, Vec3 from, Vec3 to) {
  NavGraph* graph = Graph(name);
  return graph ? graph->FindPath(from, to) : std::vector<Vec3>{};
}

std::optional<Vec3> Navigation::ClosestPoint(const std::string& name, Vec3 point) {
  NavGraph* graph = Graph(name);
  Vec3 onMesh;
  if (!graph || !graph->Nearest(point, onMesh)) return std::nullopt;
  return onMesh;
}

std::vector<Vec3> Navigation::CollectTriangles(const NavGraphSpec& spec) const {
  std::vector<Vec3> corners;
  for (Collider* collider : context_.GetWorld().FindAll<Collider>()) {
    // Bodies can move after the build while the mesh stays as it is, so their colliders are left
    // out.
    if (collider->IsTrigger() || collider->AttachedRigidbody()) continue;
    if (!(spec.layerMask & LayerBit(collider->GetObject().Layer()))) continue;
    collider->AppendTriangles(corners);
  }
  for (const NavMeshSource& source : spec.meshes)
    if (source.mesh) AppendMeshTriangles(corners, *source.mesh, source.transform);
  return corners;
}

}  // namespace engine
