#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletCollisionCommon.h>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeTriangles.h"

namespace engine {

BRISKTOR_COMPONENT(MeshCollider);

void MeshCollider::OnCreate() {
  if (!model.empty()) SetMesh(*Ctx().GetAssets().Model(model));
}

namespace {

// The shape reads its triangles from the mesh it holds; the holder goes last.
struct TriangleHolder {
  std::unique_ptr<btTriangleMesh> triangles;
  btTriangleInfoMap edges;
};

// Knows which triangle edges are inside the surface, so that a body sliding across them
// feels the face rather than a ridge.
struct OwnedMeshShape : TriangleHolder, btBvhTriangleMeshShape {
  explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
      : TriangleHolder{std::move(mesh), {}}, btBvhTriangleMeshShape(triangles.get(), true) {
    btGenerateInternalEdgeInfo(this, &edges);
  }
};

}  // namespace

void MeshCollider::SetMesh(const MeshData& mesh) {
  mesh_ = mesh;
  Refresh();
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale) const {
  if (mesh_.TriangleCount() == 0) return std::make_unique<btEmptyShape>();
  auto triangles = std::make_unique<btTriangleMesh>();
  for (size_t i = 0; i + 2 < mesh_.indices.size(); i += 3) {
    auto corner = [&](size_t k) { return ToBullet(mesh_.vertices[mesh_.indices[i + k]].position * scale); };
    triangles->addTriangle(corner(0), corner(1), corner(2), true);
  }
  return std::make_unique<OwnedMeshShape>(std::move(triangles));
}

void MeshCollider::AppendTriangles(std::vector<Vec3>& corners) const {
  AppendMeshTriangles(corners, mesh_, ShapeMatrix());
}

}  // namespace engine
