/*
 * Adds a sculpture's looks and its bonus board to what Construction does, with each override
 * running the base version first. RefreshState caches the model's renderers, and the preview
 * trigger repaints that cached set, so it changes nothing until a refresh has found a model.
 */
#include "progression/statue/SculpturePresenter.h"

#include "data/ConstructionItemModel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "progression/statue/SculptureBillboardPresenter.h"

BRISKTOR_COMPONENT(SculpturePresenter);

void SculpturePresenter::RefreshState() {
  Construction::RefreshState();
  engine::Object* anchor = prefabParent.Get();
  // The model is the first child of the prefab parent; without one, or without an item model, the
  // looks stay as they are.
  engine::Object* model = anchor && !anchor->Children().empty() ? anchor->Children().front() : nullptr;
  if (!model || !ItemModel()) return;
  const bool built = ItemModel()->CurrentConsStatus() == ConstructionItemModel::ConsStatus::Unlocked;
  model->SetActive(built);
  std::vector<engine::MeshRenderer*> renderers;
  model->CollectInChildren(renderers, true);
  meshRenderers.assign(renderers.begin(), renderers.end());
  for (engine::MeshRenderer* renderer : renderers) renderer->look = built ? normalMaterial : previewMaterial;
  // The collider follows the built state, so an unbuilt sculpture does not block the way.
  if (auto* collider = model->Get<engine::Collider>()) collider->SetEnabled(built);
}

void SculpturePresenter::OnPlayerEnterPreviewTrigger() {
  Construction::OnPlayerEnterPreviewTrigger();
  // Renderers are held by handle, since the model may have been destroyed after the last refresh.
  for (const engine::Handle<engine::MeshRenderer>& renderer : meshRenderers)
    if (renderer) renderer->look = previewMaterial;
}

void SculpturePresenter::OnPlayerEnterInfoTrigger() {
  Construction::OnPlayerEnterInfoTrigger();
  if (SculptureBillboardPresenter* board = sculptureBillboardPresenter.Get())
    board->SetBillboardVisible(true, consID);
}

void SculpturePresenter::OnPlayerExitInfoTrigger() {
  Construction::OnPlayerExitInfoTrigger();
  if (SculptureBillboardPresenter* board = sculptureBillboardPresenter.Get())
    board->SetBillboardVisible(false, "");
}
