/*
 * Brings tall trees in and out of view and holds back felled ones until their regrowth time. Awake
 * loads the stored times and must run before any model is made, because each model points into
 * saveModelDict_, which Awake clears. Felling changes that record in memory only, until Save
 * writes it out. Regrowth is checked only in OnEnterView, so a tree felled in view stays down
 * until it enters again after its time.
 */
#include "world/resource/TallTreeManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/BuildingInfoModel.h"
#include "engine/scene/Object.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/device/BaseUtilities.h"
#include "platform/PreferenceStore.h"
#include "shell/GameCenter.h"
#include "shell/data/Containers.h"
#include "world/resource/TallTree.h"
#include "world/terrain/TerrainContainer.h"
#include "world/terrain/TerrainManager.h"

TallTreeManager::TallTreeManager() = default;
TallTreeManager::~TallTreeManager() = default;

TallTreeManager* TallTreeManager::Instance() {
  if (!GameCenter::IsNotNull()) return nullptr;
  GameCenter* root = GameCenter::Instance();
  return root ? &root->GetTerrainManager().GetTallTreeManager() : nullptr;
}

void TallTreeManager::Awake() {
  saveModelDict_.clear();
  const platform::PreferenceStore* store = PlayerPrefs::Store();
  const std::string text = store ? store->GetString(Keys::TALL_TREE_SAVED_KEY) : std::string();
  if (text.empty()) return;
  // With exceptions off, bad text yields a discarded value, which the is_object check below turns
  // away.
  const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
  if (!stored.is_object()) return;
  for (auto it = stored.begin(); it != stored.end(); ++it) {
    if (!it->is_object()) continue;
    const auto time = it->find("RefreshTime");
    if (time != it->end() && time->is_number_integer())
      saveModelDict_[it.key()].RefreshTime = time->get<int64_t>();
  }
}

void TallTreeManager::Save() const {
  nlohmann::json stored = nlohmann::json::object();
  // Trees never felled are written too, as GenTallTreeModel enters a record for each tree it
  // makes.
  for (const auto& [id, record] : saveModelDict_) stored[id] = {{"RefreshTime", record.RefreshTime}};
  if (platform::PreferenceStore* store = PlayerPrefs::Store())
    store->SetString(Keys::TALL_TREE_SAVED_KEY, stored.dump());
}

TallTreeModel& TallTreeManager::GenTallTreeModel(const std::string& instanceID, const std::string& metaID) {
  auto model = std::make_unique<TallTreeModel>();
  model->InstanceID = instanceID;
  model->MetaID = metaID;
  // Entered (as never felled) when missing.
  model->SaveModel = &saveModelDict_[instanceID];
  TallTreeModel& made = *model;
  modelDict_[instanceID] = std::move(model);
  return made;
}

void TallTreeManager::AddNeedRefreshTallTree(const std::string& instanceID) {
  // A tree felled at a time stamp of 1,000,000 stays away until 260,200,000. An id without a model
  // is ignored.
  if (TallTreeModel* model = FindModel(instanceID))
    model->SaveModel->RefreshTime = BaseUtilities::GetTimeStamp() + kRegrowthMilliseconds;
}

void TallTreeManager::OnEnterView(const BuildingInfoModel& infoModel) {
  TallTreeModel* model = FindModel(infoModel.InstanceID);
  if (!model) model = &GenTallTreeModel(infoModel.InstanceID, infoModel.MetaID);
  // A partly cut tree passes, since only felling sets a new time, and Init then gives it the
  // pieces it had.
  if (BaseUtilities::GetTimeStamp() < model->SaveModel->RefreshTime) return;
  // A rate of 0 that got past the check belongs to a tree whose wait is over, so it returns whole.
  // The exact comparison works because Hit stores 0 divided by the piece count for the last piece.
  if (model->CurrentHPRate == 0) model->CurrentHPRate = 1;
  Containers* containers = Containers::Instance();
  if (!containers) return;
  TerrainContainer* pool = containers->GetTerrainContainer();
  TallTree* tree = pool ? pool->GetTallTree(infoModel.MetaID) : nullptr;
  if (!tree) return;
  tree->Init(*model);
  tree->GetObject().SetPositionAndRotation(infoModel.LocationInfo.Position, infoModel.LocationInfo.Rotation);
  tallTrees_.emplace_back(tree);
  tallTreeDict_[infoModel.InstanceID] = tree;
}

void TallTreeManager::OnExitView(const BuildingInfoModel& infoModel) {
  const auto shown = tallTreeDict_.find(infoModel.InstanceID);
  if (!FindModel(infoModel.InstanceID) || shown == tallTreeDict_.end()) return;
  // Read out before the erase, which invalidates the iterator.
  TallTree* tree = shown->second.Get();
  tallTreeDict_.erase(shown);
  if (!tree) return;
  std::erase_if(tallTrees_, [&](const auto& entry) { return entry.Get() == tree || !entry; });
  if (!Containers::IsNull())
    if (TerrainContainer* pool = Containers::Instance()->GetTerrainContainer())
      pool->ReturnTallTree(*tree, tree->HitPoints() <= 0);
}

TallTreeModel* TallTreeManager::FindModel(const std::string& instanceID) const {
  const auto it = modelDict_.find(instanceID);
  return it == modelDict_.end() ? nullptr : it->second.get();
}
