/*
 * Rebuilds the statue's model under its anchor whenever the state is refreshed, and opens or
 * closes its dialog as the player walks in or out of the info area. RefreshState is the hub: it
 * picks the prefab for the current level, then records the new model's renderers, which the
 * preview trigger later repaints. The dialog gets a callback that runs RefreshState again, so a
 * completed tier ends in a new model.
 */
#include "progression/statue/StatuePresenter.h"

#include <algorithm>
#include <string>

#include "data/ConstructionItemModel.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "progression/statue/StatueInfoDialog.h"
#include "shell/data/SOCenter.h"
#include "shell/dialog/DialogManager.h"

BRISKTOR_COMPONENT(StatuePresenter);

namespace {
using Status = ConstructionItemModel::ConsStatus;
}  // namespace

void StatuePresenter::RefreshState() {
  Construction::RefreshState();
  const ConstructionItemModel* model = ItemModel();
  engine::Object* anchor = prefabParent.Get();
  if (!model || !anchor) return;
  // Whatever stood under the anchor makes way for the look of the level.
  for (engine::Object* old : anchor->Children()) old->Destroy();
  SetCurConstructionObj(nullptr);
  const bool built = model->CurrentConsStatus() == Status::Unlocked;
  // An unbuilt statue previews consID with "1" appended, whatever level the model holds.
  const std::string name =
      built ? StatueInfoDialog::ModelName(model->CurrentLevel()) : consID + std::string("1");
  const PrefabSoCenter& prefabs = SOCenter::Instance().PrefabSoCenter();
  if (const std::string* prefab = prefabs.GetConstructionBuildingPrefab(name)) {
    engine::Object& made = Ctx().GetAssets().Instantiate(*prefab, anchor);
    // Unbuilt, the model is made but stays inactive.
    made.SetActive(built);
    SetCurConstructionObj(&made);
    SetLook(built ? normalMaterial : previewMaterial);
    SetSolid(built);
  }
  // Both lists are refilled together, so an index means the same renderer in each. This comes
  // after SetLook, so the looks recorded are those it left.
  meshRenderers.clear();
  materials.clear();
  if (engine::Object* shown = CurConstructionObj()) {
    std::vector<engine::MeshRenderer*> renderers;
    shown->CollectInChildren(renderers, true);
    for (engine::MeshRenderer* renderer : renderers) {
      meshRenderers.emplace_back(renderer);
      materials.push_back(renderer->look);
    }
  }
}

void StatuePresenter::OnPlayerEnterPreviewTrigger() {
  Construction::OnPlayerEnterPreviewTrigger();
  const size_t count = std::min(meshRenderers.size(), materials.size());
  for (size_t i = 0; i < count; ++i)
    if (engine::MeshRenderer* renderer = meshRenderers[i].Get()) renderer->look = previewMaterial;
}

void StatuePresenter::OnPlayerEnterInfoTrigger() {
  Construction::OnPlayerEnterInfoTrigger();
  // The dialog may outlive this statue, so the callback holds a handle and checks it instead of
  // capturing this.
  const engine::Handle<StatuePresenter> self(this);
  DialogManager::GetDialog<StatueInfoDialog>()
      ->Init(
          [self] {
            if (self) self->RefreshState();
          },
          false)
      .Show();
}

void StatuePresenter::OnPlayerExitInfoTrigger() {
  Construction::OnPlayerExitInfoTrigger();
  if (DialogManager::IsDialogShowing<StatueInfoDialog>())
    DialogManager::GetDialog<StatueInfoDialog>()->Dismiss();
}
