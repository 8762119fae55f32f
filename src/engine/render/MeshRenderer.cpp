/*
 * Enrols enabled renderers in the render roster and resolves the model key only when the mesh is
 * asked for and the key has changed.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentError.h"
#include "engine/core/Log.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderRosters.h"

namespace engine {

BRISKTOR_COMPONENT(MeshRenderer);

void MeshRenderer::OnEnable() {
  RenderRosters::Enroll(*this, true);
}

void MeshRenderer::OnDisable() {
  RenderRosters::Enroll(*this, false);
}

void MeshRenderer::SetMesh(std::shared_ptr<const MeshData> mesh) {
  mesh_ = std::move(mesh);
  // Marks the current key as loaded, so Mesh() keeps this mesh until model changes.
  loadedModel_ = model;
}

const std::shared_ptr<const MeshData>& MeshRenderer::Mesh() {
  if (model != loadedModel_) {
    // Recorded before loading, so that a failing key is not tried again on the next call.
    loadedModel_ = model;
    mesh_ = nullptr;
    // A missing or broken model draws nothing and is reported once, not every frame.
    try {
      if (!model.empty()) mesh_ = Ctx().GetAssets().Model(model);
    } catch (const ContentError& e) {
      LogError("{}", e.what());
    }
  }
  return mesh_;
}

}  // namespace engine
