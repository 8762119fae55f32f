#pragma once
#include <string>
#include "engine/physics/Collider.h"

#include "engine/render/MeshData.h"

namespace engine {

// A fixed triangle surface for ground and cliffs. It never rides on a moving body, and
// triggers need one of the solid shapes.
class MeshCollider : public Collider {
 public:
  // A key of content/models whose mesh becomes the surface when the collider is created.
  std::string model;

  // Keeps a copy of the mesh's triangles.
  void SetMesh(const MeshData& mesh);
  void OnCreate() override;
  const MeshData& Mesh() const { return mesh_; }
  void AppendTriangles(std::vector<Vec3>& corners) const override;

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
  bool CanJoinBody() const override { return false; }

 private:
  MeshData mesh_;

  BOOST_DESCRIBE_CLASS(MeshCollider, (Collider), (model), (), ())
};

}  // namespace engine
